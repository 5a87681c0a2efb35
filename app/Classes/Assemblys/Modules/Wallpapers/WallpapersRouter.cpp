/*
 * Opens the prompt screen and the preview by pushing their modules.
 */
#include "Assemblys/Modules/Wallpapers/WallpapersRouter.h"

#include "Assemblys/Modules/CreateNewWallpapers/CreateNewWallpapersAssembly.h"
#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewAssembly.h"

void WallpapersRouter::openCreateWallpaper() { pushModule<CreateNewWallpapersAssembly>(); }

void WallpapersRouter::openPreview(const std::string& url) {
    // The lambda captures url by reference, so it relies on being run before pushModule returns.
    pushModule<WallpaperPreviewAssembly>([&](WallpaperPreviewModuleInput& input) { input.setUrl(url); });
}
