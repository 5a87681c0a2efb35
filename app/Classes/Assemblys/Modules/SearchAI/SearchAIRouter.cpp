/*
 * Opens a preview by pushing the wallpaper preview module and giving its input the result's
 * address.
 */
#include "Assemblys/Modules/SearchAI/SearchAIRouter.h"

#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewAssembly.h"

void SearchAIRouter::openPreview(const std::string& url) {
    pushModule<WallpaperPreviewAssembly>([&](WallpaperPreviewModuleInput& input) { input.setUrl(url); });
}
