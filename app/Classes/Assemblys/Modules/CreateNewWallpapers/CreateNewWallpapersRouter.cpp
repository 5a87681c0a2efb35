/*
 * Opens the waiting screen by pushing its module and handing the order to that module's input.
 */
#include "Assemblys/Modules/CreateNewWallpapers/CreateNewWallpapersRouter.h"

#include "Assemblys/Modules/GenerationTime/GenerationTimeAssembly.h"

void CreateNewWallpapersRouter::openGenerationTime(std::shared_ptr<WallpaperOrderInfo> order) {
    pushModule<GenerationTimeAssembly>(
        [&](GenerationTimeModuleInput& input) { input.setWallpaperOrderInfo(std::move(order)); });
}
