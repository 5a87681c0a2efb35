/*
 * Draws one gallery tile and the section header. A tile is styled once when it loads from the nib,
 * then filled by configure for each image it comes to show, with prepareForReuse clearing it in
 * between. The tile saves nothing itself: a tap on the blurred button passes the displayed image
 * to the downloadImageTapped handler.
 */
#include "Assemblys/Modules/PackPreview/Common/PackPreviewCell.h"

#include "BlurView/TintedBlurView.h"
#include "Common/Utilities/SizeText.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "ImageCache/RemoteImage.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

void PackPreviewCell::awakeFromNib() {
    setCornerRadius(*imageView, 20);
    fileSizeLabel->setFont(R::font::golosTextRegular(16));
    const auto blur = std::make_shared<TintedBlurView>(CGRect(0, 0, blurView->frame().size.width,
                                                              blurView->frame().size.height));
    blur->setBlurTint(UIColor::black().withAlphaComponent(0.1));
    blur->setBlurTintAlpha(0.2);
    blur->setBlurRadius(3);
    blur->setBlurScale(1);
    // Index 0 puts the blur behind the button's other subviews.
    blurView->insertSubview(blur, 0);
    setCornerRadius(*blurView, 10);
    blurView->setClipsToBounds(true);
    // The tile owns this closure through blurView, so a strong capture would keep the tile alive
    // for good.
    blurView->addTapGesture([weakSelf = std::weak_ptr(sharedAs<PackPreviewCell>())] {
        const auto self = weakSelf.lock();
        if (self && self->downloadImageTapped) self->downloadImageTapped(self->imageView->image());
    });
}

void PackPreviewCell::prepareForReuse() {
    // Cancelled before the image is cleared, so that a late load cannot bring the former picture
    // back.
    RemoteImage::cancel(*imageView);
    imageView->setImage(nullptr);
}

void PackPreviewCell::configure(const std::shared_ptr<OrdersImages>& image) {
    if (!image) return;
    fileSizeLabel->setText(readableSizeOfText(image->size).value_or("0.0KB"));
    // Read from the shared model on each configure, so the button stays hidden when a saved image
    // scrolls back into view.
    blurView->setHidden(image->isDownloaded);
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    ImageLoadOptions options;
    // The tile thus holds a reduced picture, not the one the server sent.
    options.processing = ImageProcessing::downsampling(imageView->bounds().size, UIScreen::main().scale());
    RemoteImage::load(imageView, image->url ? URL::fromString(*image->url) : std::nullopt, options);
}

void PackPreviewReusableView::awakeFromNib() { titleLabel->setFont(R::font::golosTextMedium(21)); }
