/*
 * Sets up a style tile in two stages: awakeFromNib gives it the look that stays, and configure
 * fills in one item whenever the grid asks for the tile. The subviews must be connected before
 * awakeFromNib, which uses them at once.
 */
#include "Assemblys/Modules/UploadSettingsStyles/Common/UploadSettingStylesCell.h"

#include "BlurView/TintedBlurView.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "ImageCache/RemoteImage.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

namespace {
constexpr TimeInterval pictureFadeSeconds = 1;
}  // namespace

void UploadSettingStylesCell::awakeFromNib() {
    // Half the height rounds a square picture into a circle, for example 40 for a height of 80.
    // The height is read once, so a later resize keeps this radius.
    setCornerRadius(*styleImageView, styleImageView->frame().height() / 2);
    styleNameLabel->setFont(R::font::golosTextMedium(14));
    setCornerRadius(*bluredView, 5);
    bluredView->setClipsToBounds(true);

    auto blur = std::make_shared<TintedBlurView>();
    setCornerRadius(*blur, 5);
    blur->setBlurTint(UIColor::white());
    blur->setBlurTintAlpha(0.1);
    blur->setBlurRadius(3);
    blur->setBlurScale(1);
    blur->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Index 0 puts the blur behind whatever the frame view already holds.
    bluredView->insertSubview(blur, 0);
    NSLayoutConstraint::activate({blur->topAnchor().constraintEqualTo(bluredView->topAnchor()),
                                  blur->bottomAnchor().constraintEqualTo(bluredView->bottomAnchor()),
                                  blur->leadingAnchor().constraintEqualTo(bluredView->leadingAnchor()),
                                  blur->trailingAnchor().constraintEqualTo(bluredView->trailingAnchor())});
}

void UploadSettingStylesCell::configure(const UploadSettingsItem& item) {
    styleNameLabel->setText(item.title);
    checkmarkView->setImage(item.isSelected ? R::image::settingsSelectedStyles() : R::image::settingsUnselectedStyles());
    const auto url = URL::fromString(item.category_image);
    // Without an address the picture view keeps what it showed.
    if (!url) return;
    styleImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    ImageLoadOptions options;
    // The picture is reduced to the view's size in pixels: 80 x 80 points at scale 3 give 240 x
    // 240.
    options.processing = ImageProcessing::downsampling(styleImageView->bounds().size, UIScreen::main().scale());
    options.fadeDuration = pictureFadeSeconds;
    // The image view takes the picture once it loaded; a failed load leaves it as it was.
    RemoteImage::load(styleImageView, url, std::move(options));
}
