/*
 * Styles an order row and loads its preview images from their addresses. Reuse, configure and
 * cancel work on the same list of views: configure touches only as many as it has images for, so
 * it relies on prepareForReuse to have emptied the rest.
 */
#include "Assemblys/Modules/Main/Common/MainCell.h"

#include "Common/Views/Extensions/UIViewInspectable.h"
#include "ImageCache/RemoteImage.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

namespace {
constexpr double fadeInDuration = 1;
}

void MainCell::awakeFromNib() {
    setCornerRadius(*parentView, 20);
    parentView->setClipsToBounds(true);
    titleLabel->setFont(R::font::golosTextMedium(21));
    avatarsCountLabel->setFont(R::font::golosTextRegular(12));
}

void MainCell::prepareForReuse() {
    for (const auto& view : photosImageView) view->setImage(nullptr);
}

void MainCell::configure(const std::vector<std::shared_ptr<OrdersImages>>& images) {
    // The smaller size bounds both lists: 7 images for 5 views load 5.
    const auto count = std::min(images.size(), photosImageView.size());
    for (std::size_t index = 0; index < count; ++index) {
        const auto& view = photosImageView[index];
        view->setContentMode(UIViewContentMode::scaleAspectFill);
        ImageLoadOptions options;
        // Decodes at the view's size in pixels, so the bounds should be final by now.
        options.processing = ImageProcessing::downsampling(view->bounds().size, UIScreen::main().scale());
        options.decodeInBackground = true;
        options.fadeDuration = fadeInDuration;
        // Entries must not be null; only the address may be absent.
        const auto& url = images[index]->url;
        RemoteImage::load(view, url ? URL::fromString(*url) : std::nullopt, options);
    }
}

void MainCell::cancelImageLoads() {
    for (const auto& view : photosImageView) RemoteImage::cancel(*view);
}
