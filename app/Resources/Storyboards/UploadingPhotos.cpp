/*
 * Builds the "UploadingPhotos" scene and registers it while static objects are initialised. Frames
 * are computed from the main screen's bounds and safe area: downwards from one shared top for the
 * title, image, bar and count, upwards from the bottom edge for the button. The controller keeps
 * these views as outlets, and they join the root view at the end.
 */
#include "Assemblys/Modules/UploadingPhotos/View/UploadingPhotosViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

namespace {
// The upload screen on white: the title, a sample selfie, the bar with the count under it, and the cancel button
// at the foot of the screen.
[[maybe_unused]] const bool uploadingPhotosStoryboardRegistered = [] {
    registerScene<UploadingPhotosViewController>(
        "UploadingPhotos", [](UploadingPhotosViewController& self, platform::InterfaceBuilder& builder) {
            const auto screen = UIScreen::main();
            const auto bounds = screen.bounds();
            const auto insets = screen.profile().safeAreaInsets;
            const CGFloat margin = 24;
            const CGFloat width = bounds.width() - 2 * margin;
            // The frames of the upper views are offsets from this line, 44 under the safe area's
            // top. With a top inset of 44 it is 88, so the title starts at 112 and the image at
            // 192.
            const CGFloat top = insets.top + 44;
            const auto stretches = UIViewAutoresizing::flexibleWidth();

            auto view = builder.make<UIView>(bounds);
            view->setBackgroundColor(UIColor::white());

            self.titleLabel = builder.makeOutlet<UILabel>("titleLabel", CGRect(margin, top + 24, width, 32));
            self.titleLabel->setTextAlignment(NSTextAlignment::center);
            self.titleLabel->setTextColor(colorWithHex("1E1E1E"));
            self.titleLabel->setAutoresizingMask(stretches);

            const CGFloat imageSide = 120;
            self.uploadImageView = builder.makeOutlet<UIImageView>(
                "uploadImageView", CGRect((bounds.width() - imageSide) / 2, top + 104, imageSide, imageSide));
            self.uploadImageView->setImage(R::image::firstGood());
            // Aspect fill lets the picture spill over the square when its shape differs, so the
            // clipping on the next line is needed; it also cuts the picture to the rounded
            // corners.
            self.uploadImageView->setContentMode(UIViewContentMode::scaleAspectFill);
            self.uploadImageView->setClipsToBounds(true);
            setCornerRadius(*self.uploadImageView, 20);

            self.progressView = builder.makeOutlet<UIProgressView>("progressView", CGRect(margin, top + 268, width, 8));
            self.progressView->setProgressTintColor(colorWithHex("DC87F0"));
            self.progressView->setTrackTintColor(colorWithHex("F4F4F4"));
            self.progressView->setClipsToBounds(true);
            setCornerRadius(*self.progressView, 4);
            self.progressView->setAutoresizingMask(stretches);

            self.totalUploadedCountLabel =
                builder.makeOutlet<UILabel>("totalUploadedCountLabel", CGRect(margin, top + 288, width, 20));
            self.totalUploadedCountLabel->setTextAlignment(NSTextAlignment::center);
            self.totalUploadedCountLabel->setTextColor(colorWithHex("8F8F8F"));
            self.totalUploadedCountLabel->setAutoresizingMask(stretches);

            const CGFloat buttonHeight = 56;
            // The button keeps at least 16 from the bottom edge, even with no safe area inset. On
            // a screen 812 high, an inset of 34 puts its top at 812 - 34 - 56 = 722, an inset of 0
            // at 740.
            self.cancelButton = builder.makeOutlet<UIButton>(
                "cancelButton", CGRect(margin, bounds.height() - std::max<CGFloat>(insets.bottom, 16) - buttonHeight,
                                       width, buttonHeight));
            self.cancelButton->setBackgroundColor(colorWithHex("F4F4F4"));
            self.cancelButton->setTitleColor(colorWithHex("1E1E1E"), UIControl::State::normal);
            self.cancelButton->setAutoresizingMask(stretches | UIViewAutoresizing::flexibleTopMargin());

            // The list names the UIView pointer type because the outlets are of different classes.
            for (const auto& subview : std::initializer_list<std::shared_ptr<UIView>>{
                     self.titleLabel, self.uploadImageView, self.progressView, self.totalUploadedCountLabel,
                     self.cancelButton}) {
                view->addSubview(subview);
            }
            return view;
        });
    return true;
}();
}  // namespace
