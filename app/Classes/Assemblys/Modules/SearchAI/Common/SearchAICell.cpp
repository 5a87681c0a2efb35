#include "Assemblys/Modules/SearchAI/Common/SearchAICell.h"

#include "BlurView/TintedBlurView.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "ImageCache/RemoteImage.h"
#include "UIKit/UIScreen.h"

void SearchAICell::awakeFromNib() {
    setCornerRadius(*imageView, 20);
    const auto frame = blurView->frame();
    auto blur = std::make_shared<TintedBlurView>(CGRect(0, 0, frame.size.width, frame.size.height));
    blur->setBlurTint(UIColor::withWhite(0, 0.1));
    blur->setBlurTintAlpha(0.2);
    blur->setBlurRadius(3);
    blur->setBlurScale(1);
    blurView->insertSubview(blur, 0);
    setCornerRadius(*blurView, 6);
    blurView->setClipsToBounds(true);
    blurView->addTapGesture([cell = std::weak_ptr(sharedAs<SearchAICell>())] {
        const auto self = cell.lock();
        if (self && self->downloadImageTapped) self->downloadImageTapped(self->imageView->image());
    });
}

// A reused cell forgets the download of its earlier result and shows nothing until its new one arrives.
void SearchAICell::prepareForReuse() {
    RemoteImage::cancel(*imageView);
    imageView->setImage(nullptr);
    downloadImageTapped = nullptr;
}

// The thumbnail is made at the cell's size; the original download is kept as well, so the preview of the result
// finds it in the cache.
void SearchAICell::configure(const SearchAIImages& item) {
    blurView->setHidden(item.isDownloaded == true);
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    ImageLoadOptions options;
    options.processing = ImageProcessing::downsampling(imageView->bounds().size, UIScreen::main().scale());
    options.keepOriginalImage = true;
    RemoteImage::load(imageView, URL::fromString(item.src.value_or("")), std::move(options));
}
