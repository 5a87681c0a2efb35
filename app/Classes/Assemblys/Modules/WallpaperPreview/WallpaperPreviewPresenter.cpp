/*
 * Passes the stored address to the view once it is ready and hands save requests to the common
 * photo library helper.
 */
#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewPresenter.h"

#include "Common/Modules/SaveImageToLibrary.h"
#include "UIKit/UIViewController.h"

void WallpaperPreviewPresenter::viewIsReady() {
    const auto shown = view.lock();
    if (!shown) return;
    // The view interface has no title, so a cast reaches the controller behind it.
    if (const auto controller = std::dynamic_pointer_cast<UIViewController>(shown)) {
        controller->setTitle("WallpaperPreview");
    }
    shown->showWallpaper(url);
}

void WallpaperPreviewPresenter::saveImage(std::shared_ptr<UIImage> image, std::function<void()> saved) {
    saveImageToLibrary(shared_from_this(), std::move(image), std::move(saved));
}
