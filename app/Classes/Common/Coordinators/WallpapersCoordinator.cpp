/*
 * Builds the wallpaper flow from the assembly's own container, with the default navigation
 * options.
 */
#include "Common/Coordinators/WallpapersCoordinator.h"

#include "Common/Coordinators/CoordinatorAssemblyBuild.h"

std::shared_ptr<WallpapersCoordinatorType> WallpapersCoordinatorAssembly::build() const {
    return buildFlowCoordinator<WallpapersCoordinator>(container);
}
