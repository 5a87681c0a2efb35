#pragma once

#include <string>
#include <vector>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Services/UploadListModels.h"

// The Wallpapers tab's root: every generated image of the device's wallpaper orders, the newest first.

class WallpapersModuleInput {
public:
    virtual ~WallpapersModuleInput() = default;
};

class WallpapersModuleOutput : public ModuleOutput {};

class WallpapersViewInput {
public:
    virtual ~WallpapersViewInput() = default;
    // The grid shows these wallpapers (the presenter's) from now on, and the empty state follows them.
    virtual void reload(std::vector<WallpaperModel> wallpapers) = 0;
};

class WallpapersViewOutput {
public:
    virtual ~WallpapersViewOutput() = default;
    virtual void viewIsReady() = 0;
    // Each time the screen shows: the shared list is refreshed, then ordersLoaded hears whether it changed.
    virtual void refreshOrders() = 0;
    // `changed`: whether the refresh changed the shared list.
    virtual void ordersLoaded(bool changed) = 0;
    virtual void openCreateWallpaper() = 0;
    virtual void openPreview(const std::string& url) = 0;
};

class WallpapersInteractorInput {
public:
    virtual ~WallpapersInteractorInput() = default;
};

class WallpapersRouterProtocol : public virtual AlertRoutable {
public:
    virtual void openCreateWallpaper() = 0;
    virtual void openPreview(const std::string& url) = 0;
};
