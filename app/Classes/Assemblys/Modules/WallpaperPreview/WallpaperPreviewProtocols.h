#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "UIKit/UIImage.h"

// One image by its address over the whole screen, with back and save.

class WallpaperPreviewModuleInput {
public:
    virtual ~WallpaperPreviewModuleInput() = default;
    // Written once by the opening router, before the push.
    virtual void setUrl(std::string url) = 0;
};

class WallpaperPreviewModuleOutput : public ModuleOutput {};

class WallpaperPreviewViewInput {
public:
    virtual ~WallpaperPreviewViewInput() = default;
    virtual void showWallpaper(const std::string& url) = 0;
};

class WallpaperPreviewViewOutput {
public:
    virtual ~WallpaperPreviewViewOutput() = default;
    virtual void viewIsReady() = 0;
    // `saved` runs once the image is in the photo library.
    virtual void saveImage(std::shared_ptr<UIImage> image, std::function<void()> saved) = 0;
    virtual void close() = 0;
};

class WallpaperPreviewInteractorInput {
public:
    virtual ~WallpaperPreviewInteractorInput() = default;
};

class WallpaperPreviewRouterProtocol : public virtual AlertRoutable {
public:
    // Back to the screen that opened the preview.
    virtual void close() = 0;
};
