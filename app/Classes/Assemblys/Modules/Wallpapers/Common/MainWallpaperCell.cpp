#include "Assemblys/Modules/Wallpapers/Common/MainWallpaperCell.h"

#include "Common/Views/Extensions/UIViewInspectable.h"
#include "ImageCache/RemoteImage.h"
#include "UIKit/UIScreen.h"

void MainWallpaperCell::awakeFromNib() { setCornerRadius(*wallpaperImageView, 10); }

// A reused cell forgets the download of its earlier wallpaper and shows nothing until its new one arrives.
void MainWallpaperCell::prepareForReuse() {
    RemoteImage::cancel(*wallpaperImageView);
    wallpaperImageView->setImage(nullptr);
}

// The thumbnail is made at the cell's size and faded in; the original download is kept as well, so the preview of
// the wallpaper finds it in the cache.
void MainWallpaperCell::configure(const std::string& url) {
    wallpaperImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    ImageLoadOptions options;
    options.processing = ImageProcessing::downsampling(wallpaperImageView->bounds().size, UIScreen::main().scale());
    options.fadeDuration = 1;
    options.keepOriginalImage = true;
    RemoteImage::load(wallpaperImageView, URL::fromString(url), std::move(options));
}
