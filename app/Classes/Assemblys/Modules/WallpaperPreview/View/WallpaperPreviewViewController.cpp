/*
 * Shows one image by its address and lets the user save it or go back. Loading the view wires both
 * buttons to the output and then reports readiness; the output answers through showWallpaper, and
 * save hands the loaded image back to it.
 */
#include "Assemblys/Modules/WallpaperPreview/View/WallpaperPreviewViewController.h"

#include "Common/Views/Extensions/UIViewInspectable.h"
#include "ImageCache/RemoteImage.h"
#include "Resources/R.h"

void WallpaperPreviewViewController::viewDidLoad() {
    setCornerRadius(*saveButton, 10);
    saveButton->setTitle(R::string("wallpapers.preview.save.button.title"), UIControl::State::normal);
    saveButton->titleLabel()->setFont(R::font::golosTextMedium(16));

    // The button handlers hold the controller weakly, because the controller owns the buttons and
    // a strong capture would close a cycle.
    const auto self = std::weak_ptr(sharedAs<WallpaperPreviewViewController>());
    backButton->onTap([self] {
        if (const auto controller = self.lock()) controller->output->close();
    });
    saveButton->onTap([self] {
        if (const auto controller = self.lock()) controller->save();
    });
    // Comes last because the presenter calls showWallpaper from inside this call.
    output->viewIsReady();
}

void WallpaperPreviewViewController::showWallpaper(const std::string& url) {
    RemoteImage::load(wallpaperImageView, URL::fromString(url));
}

// Nothing to save until the image has arrived; once saved, the button goes for the rest of the screen's life.
void WallpaperPreviewViewController::save() {
    auto image = wallpaperImageView->image();
    if (!image) return;
    output->saveImage(std::move(image), [self = std::weak_ptr(sharedAs<WallpaperPreviewViewController>())] {
        if (const auto controller = self.lock()) controller->saveButton->setHidden(true);
    });
}
