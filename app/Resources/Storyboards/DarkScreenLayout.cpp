/*
 * Builds the parts that several dark scenes have in common: the root view, the top line and the
 * yellow bar. The outlets are made through the caller's builder and handed back as shared
 * pointers; the caller stores them and adds them to its own view tree.
 */
#include "Resources/Storyboards/DarkScreenLayout.h"

#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/UIScreen.h"

std::shared_ptr<UIView> makeDarkRoot(platform::InterfaceBuilder& builder) {
    auto view = builder.make<UIView>(UIScreen::main().bounds());
    view->setBackgroundColor(colorWithHex("0D0D0D"));
    return view;
}

// The title starts at 64 and is 128 narrower than the screen, so it has equal room on both sides
// and its text centres on the screen, clear of the arrow that ends at 56. Neither piece has a
// superview yet when it is returned.
BackAndTitle layOutBackAndTitle(platform::InterfaceBuilder& builder) {
    const auto screen = UIScreen::main();
    const auto width = screen.bounds().size.width;
    const auto top = screen.profile().safeAreaInsets.top;

    auto backButton = builder.makeOutlet<UIButton>("backButton", CGRect(12, top + 8, 44, 44));
    backButton->setTitle("‹", UIControl::State::normal);
    backButton->setTitleColor(UIColor::white(), UIControl::State::normal);
    backButton->titleLabel()->setFont(UIFont::systemFont(34));

    auto titleLabel = builder.makeOutlet<UILabel>("titleLabel", CGRect(64, top + 8, width - 128, 44));
    titleLabel->setTextColor(UIColor::white());
    titleLabel->setTextAlignment(NSTextAlignment::center);
    return {std::move(backButton), std::move(titleLabel)};
}

YellowBar makeYellowBar(platform::InterfaceBuilder& builder, const std::string& viewOutlet,
                        const std::string& labelOutlet, CGRect frame) {
    auto view = builder.makeOutlet<UIView>(viewOutlet, frame);
    view->setBackgroundColor(colorWithHex("FFE100"));
    view->setAutoresizingMask(UIViewAutoresizing::flexibleWidth());
    // The label's frame is in the bar's own coordinates, hence the origin of 0, 0 whatever the
    // bar's position.
    auto label = builder.makeOutlet<UILabel>(labelOutlet, CGRect(0, 0, frame.size.width, frame.size.height));
    label->setTextAlignment(NSTextAlignment::center);
    label->setTextColor(colorWithHex("1E1E1E"));
    label->setAutoresizingMask(UIViewAutoresizing::flexibleWidth());
    view->addSubview(label);
    return {std::move(view), std::move(label)};
}
