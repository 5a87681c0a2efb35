/*
 * Moves from the prompt screen forward to the waiting screen or back to the previous one, through
 * the coordinator's navigation.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/CreateNewWallpapers/CreateNewWallpapersProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class CreateNewWallpapersRouter final : public BaseModuleRouter, public CreateNewWallpapersRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void openGenerationTime(std::shared_ptr<WallpaperOrderInfo> order) override;
    void close() override {
        /* Pops the top module with animation, and does nothing if the coordinator no longer
           exists. */
        if (const auto owner = coordinator()) owner->router()->popModule(true);
    }
};
