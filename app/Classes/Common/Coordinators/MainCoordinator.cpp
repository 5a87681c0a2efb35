/*
 * Starts the main flow by placing its module at the root of the stack, and builds the coordinator.
 */
#include "Common/Coordinators/MainCoordinator.h"

#include "Assemblys/Modules/Main/MainAssembly.h"
#include "Common/Coordinators/CoordinatorAssemblyBuild.h"

void MainCoordinator::start() {
    // The coordinator must already be owned by a shared_ptr here.
    const auto module = container()->resolve<MainAssembly>().build(shared_from_this());
    router()->setRootModule(module, true);
}

std::shared_ptr<MainCoordinatorType> MainCoordinatorAssembly::build() const {
    return buildFlowCoordinator<MainCoordinator>(container);
}
