/*
 * Registers the builder of the settings sheet, a view as wide as the screen but with a fixed
 * height. Two helpers make the close button and the rows, and the builder places them from top to
 * bottom and stores them as outlets. Autoresizing masks keep the layout in step if the sheet is
 * later given another width.
 */
#include "Assemblys/Modules/Settings/SettingsViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "UIKit/UIScreen.h"

namespace settings_storyboard {
// The settings sheet on dark grey: a round close button at the top right, the two rows as lighter cards, and the
// help text under them.
constexpr CGFloat sheetHeight = 350;
constexpr CGFloat margin = 20;

// Defined above the registration so that it is initialised before it, as the order within a source
// file guarantees.
const UIViewAutoresizing stretchesSideways = UIViewAutoresizing::flexibleWidth();

// A close glyph: a cross of two thin bars in a grey disc.
std::shared_ptr<UIButton> makeCloseButton(platform::InterfaceBuilder& builder, CGFloat width) {
    constexpr CGFloat size = 32;
    auto button = builder.makeOutlet<UIButton>("closeButton", CGRect(width - margin - size, 16, size, size));
    // A flexible left margin keeps the distance to the right edge fixed when the width changes.
    button->setAutoresizingMask(UIViewAutoresizing::flexibleLeftMargin());
    button->setBackgroundColor(colorWithHex("2E2E2E"));
    setCornerRadius(*button, size / 2);
    for (const double angle : {M_PI / 4, -M_PI / 4}) {
        // The bar's centre is 9 + 7 = 16 across and 15 + 1 = 16 down, the middle of the disc of
        // 32. A view turns about its centre, so the two bars cross exactly there.
        auto bar = builder.make<UIView>(CGRect(9, 15, 14, 2));
        bar->setBackgroundColor(colorWithHex("C7C7C7"));
        // Otherwise a tap on the cross would hit the bar and not the button under it.
        bar->setUserInteractionEnabled(false);
        bar->setTransform(CGAffineTransform::makeRotation(angle));
        button->addSubview(bar);
    }
    return button;
}

// Returns the row and writes its label into the caller's outlet through the reference. The label
// sits in the row's coordinates: at a width of 390 the row is 350 and the label 318, with 16 free
// on each side.
std::shared_ptr<UIView> makeRow(platform::InterfaceBuilder& builder, std::string_view outlet, CGFloat top,
                                CGFloat width, std::shared_ptr<UILabel>& titleLabel, std::string_view titleOutlet) {
    auto row = builder.makeOutlet<UIView>(outlet, CGRect(margin, top, width - 2 * margin, 56));
    row->setAutoresizingMask(stretchesSideways);
    row->setBackgroundColor(colorWithHex("2E2E2E"));
    titleLabel = builder.makeOutlet<UILabel>(titleOutlet, CGRect(16, 0, width - 2 * margin - 32, 56));
    titleLabel->setAutoresizingMask(stretchesSideways);
    titleLabel->setTextColor(UIColor::white());
    row->addSubview(titleLabel);
    return row;
}

[[maybe_unused]] const bool settingsStoryboardRegistered = [] {
    registerScene<SettingsViewController>(
        "Settings", [](SettingsViewController& self, platform::InterfaceBuilder& builder) {
            const CGFloat width = UIScreen::main().bounds().width();
            auto view = builder.make<UIView>(CGRect(0, 0, width, sheetHeight));
            view->setBackgroundColor(colorWithHex("1E1E1E"));

            self.closeButton = makeCloseButton(builder, width);
            // The rows cover 64 to 120 and 132 to 188, and the help text starts at 204. A taller
            // row needs new offsets for whatever follows it.
            self.termsView = makeRow(builder, "termsView", 64, width, self.termsTitleLabel, "termsTitleLabel");
            self.privacyView = makeRow(builder, "privacyView", 132, width, self.privacyTitleLabel, "privacyTitleLabel");
            self.subLabel = builder.makeOutlet<UILabel>("subLabel", CGRect(margin, 204, width - 2 * margin, 66));
            self.subLabel->setAutoresizingMask(stretchesSideways);
            self.subLabel->setNumberOfLines(0);
            self.subLabel->setTextColor(colorWithHex("8F8F8F"));

            for (const auto& subview : std::initializer_list<std::shared_ptr<UIView>>{
                     self.closeButton, self.termsView, self.privacyView, self.subLabel}) {
                view->addSubview(subview);
            }
            return view;
        });
    return true;
}();
}  // namespace settings_storyboard
