/*
 * Closes the preview by popping it from the coordinator's navigation.
 */
#pragma once

#include "Common/Modules/BaseModuleRouter.h"
#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewProtocols.h"

class WallpaperPreviewRouter final : public BaseModuleRouter, public WallpaperPreviewRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void close() override {
        /* With no coordinator left, close does nothing. */
        if (const auto owner = coordinator()) owner->router()->popModule(true);
    }
};
