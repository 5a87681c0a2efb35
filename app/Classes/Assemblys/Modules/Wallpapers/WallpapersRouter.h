/*
 * Declares the router that takes the Wallpapers screen to the prompt screen or to the preview of
 * one image.
 */
#pragma once

#include <string>

#include "Assemblys/Modules/Wallpapers/WallpapersProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class WallpapersRouter final : public BaseModuleRouter, public WallpapersRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void openCreateWallpaper() override;
    void openPreview(const std::string& url) override;
};
