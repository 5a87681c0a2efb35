#include "Common/Coordinators/WallpapersCoordinator.h"

#include "Assemblys/Modules/Wallpapers/WallpapersAssembly.h"
#include "Common/Coordinators/CoordinatorAssemblyBuild.h"

void WallpapersCoordinator::start() {
    const auto module = container()->resolve<WallpapersAssembly>().build(shared_from_this());
    router()->setRootModule(module, true);
}

std::shared_ptr<WallpapersCoordinatorType> WallpapersCoordinatorAssembly::build() const {
    return buildFlowCoordinator<WallpapersCoordinator>(container);
}
