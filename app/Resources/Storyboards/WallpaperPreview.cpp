/*
 * Builds the "WallpaperPreview" scene and registers it while static objects are initialised.
 * Frames come from the main screen's bounds and safe area, the views go into the controller's
 * outlets, and the order in which they join the dark root decides what lies on top. The image and
 * the save button's title are not set here.
 */
#include "Assemblys/Modules/WallpaperPreview/View/WallpaperPreviewViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/DarkScreenLayout.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

namespace {
// The image over the whole screen on black; a round back button at the top left, the save button across the
// bottom, both above the image.
[[maybe_unused]] const bool wallpaperPreviewStoryboardRegistered = [] {
    registerScene<WallpaperPreviewViewController>(
        "WallpaperPreview", [](WallpaperPreviewViewController& self, platform::InterfaceBuilder& builder) {
            const auto screen = UIScreen::main();
            const auto bounds = screen.bounds();
            const auto safe = screen.profile().safeAreaInsets;
            auto view = makeDarkRoot(builder);

            self.wallpaperImageView = builder.makeOutlet<UIImageView>("wallpaperImageView", bounds);
            self.wallpaperImageView->setContentMode(UIViewContentMode::scaleAspectFill);
            self.wallpaperImageView->setClipsToBounds(true);
            self.wallpaperImageView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                         UIViewAutoresizing::flexibleHeight());

            self.backButton = builder.makeOutlet<UIButton>("backButton", CGRect(16, safe.top + 8, 44, 44));
            // The back sign is a text glyph, so its size comes from the title font set below.
            self.backButton->setTitle("\u2039", UIControl::State::normal);
            self.backButton->setTitleColor(UIColor::white(), UIControl::State::normal);
            self.backButton->titleLabel()->setFont(R::font::golosTextMedium(30));
            self.backButton->setBackgroundColor(UIColor::withWhite(0, 0.45));
            // Half of the button's side of 44, which turns the square into a circle.
            self.backButton->layer()->setCornerRadius(22);

            const CGFloat bottom = std::max<CGFloat>(safe.bottom, 16);
            // On a screen of 375 by 812 with a bottom inset of 34, the button is 335 wide and its
            // top is at 812 - 34 - 56 = 722.
            self.saveButton = builder.makeOutlet<UIButton>(
                "saveButton", CGRect(20, bounds.size.height - bottom - 56, bounds.size.width - 40, 56));
            self.saveButton->setBackgroundColor(colorWithHex("FFE100"));
            self.saveButton->setTitleColor(colorWithHex("1E1E1E"), UIControl::State::normal);
            self.saveButton->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                 UIViewAutoresizing::flexibleTopMargin());

            // The image must be added first: it covers the whole screen and would hide both
            // buttons if added after them.
            view->addSubview(self.wallpaperImageView);
            view->addSubview(self.backButton);
            view->addSubview(self.saveButton);
            return view;
        });
    return true;
}();
}  // namespace
