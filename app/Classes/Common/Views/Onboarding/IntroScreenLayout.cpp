/*
 * Builds the page from the bottom up: the button's top comes from the screen height and bottom
 * inset, the text below the title is placed from the button, and the title from that text. All
 * three share one left edge and width. Sizes are computed once from the main screen; afterwards
 * the autoresizing masks adapt them to a resized page.
 */
#include "Common/Views/Onboarding/IntroScreenLayout.h"

#include <algorithm>

#include "Common/Views/Extensions/UIColorHex.h"
#include "Resources/R.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UIScreen.h"

namespace {
constexpr CGFloat introSideMargin = 24;
constexpr CGFloat introButtonHeight = 56;
constexpr CGFloat introTitleHeight = 64;
constexpr CGFloat introSubTitleHeight = 96;
constexpr CGFloat introSpacing = 12;
// The page's content is no wider than a phone's, centred on wider screens.
constexpr CGFloat introWidestContent = 420;

// The flexible margins at left, right and top keep the label's size and its distance from the
// bottom, so both labels move together with the button.
std::shared_ptr<UILabel> makeLabel(platform::InterfaceBuilder& builder, std::string_view outlet, const CGRect& frame,
                                   std::string_view textColor) {
    auto label = builder.makeOutlet<UILabel>(outlet, frame);
    label->setNumberOfLines(0);
    label->setTextAlignment(NSTextAlignment::center);
    label->setTextColor(colorWithHex(textColor));
    label->setAutoresizingMask(UIViewAutoresizing::flexibleLeftMargin() | UIViewAutoresizing::flexibleRightMargin() |
                               UIViewAutoresizing::flexibleTopMargin());
    return label;
}
}  // namespace

IntroScreenViews makeIntroScreen(platform::InterfaceBuilder& builder, std::string_view buttonOutlet) {
    const auto screen = UIScreen::main();
    const auto bounds = screen.bounds();
    // Screens without a bottom safe area still get a gap of 16 points under the button.
    const auto bottomInset = std::max<CGFloat>(screen.profile().safeAreaInsets.bottom, 16);
    // A 390-point screen gives 390 - 48 = 342 with left at 24; a 1024-point one is held to 420
    // with left at 302.
    const auto width = std::min(bounds.size.width - 2 * introSideMargin, introWidestContent);
    const auto left = (bounds.size.width - width) / 2;

    IntroScreenViews views;
    views.view = builder.make<UIView>(bounds);
    views.view->setBackgroundColor(colorWithHex("0D0D0D"));
    auto art = builder.make<UIImageView>(bounds);
    art->setContentMode(UIViewContentMode::scaleAspectFill);
    art->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
    art->setImage(R::image::launchScreen());
    views.view->addSubview(art);

    // For a height of 844 and an inset of 34 the button starts at 754, the text at 634 and the
    // title at 558.
    const auto buttonTop = bounds.size.height - bottomInset - introButtonHeight;
    views.button = builder.makeOutlet<UIButton>(buttonOutlet, CGRect(left, buttonTop, width, introButtonHeight));
    views.button->setBackgroundColor(colorWithHex("FFE100"));
    views.button->setTitleColor(colorWithHex("0D0D0D"), UIControl::State::normal);
    views.button->setAutoresizingMask(UIViewAutoresizing::flexibleLeftMargin() |
                                      UIViewAutoresizing::flexibleRightMargin() |
                                      UIViewAutoresizing::flexibleTopMargin());

    const auto subTitleTop = buttonTop - 2 * introSpacing - introSubTitleHeight;
    views.subLabel = makeLabel(builder, "subLabel", CGRect(left, subTitleTop, width, introSubTitleHeight), "C7C7C7");
    const auto titleTop = subTitleTop - introSpacing - introTitleHeight;
    views.titleLabel = makeLabel(builder, "titleLabel", CGRect(left, titleTop, width, introTitleHeight), "FFFFFF");

    // Added after the art, which covers the whole page and would otherwise hide them.
    views.view->addSubview(views.titleLabel);
    views.view->addSubview(views.subLabel);
    views.view->addSubview(views.button);
    return views;
}
