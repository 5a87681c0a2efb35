/*
 * Starts the Enhance flow by making its module the root of the stack, and builds the coordinator.
 */
#include "Common/Coordinators/EnhanceCoordinator.h"

#include "Assemblys/Modules/Enhance/EnhanceAssembly.h"
#include "Common/Coordinators/CoordinatorAssemblyBuild.h"

void EnhanceCoordinator::start() {
    // shared_from_this needs a shared owner, so start cannot run from a constructor.
    const auto module = container()->resolve<EnhanceAssembly>().build(shared_from_this());
    router()->setRootModule(module, true);
}

std::shared_ptr<EnhanceCoordinatorType> EnhanceCoordinatorAssembly::build() const {
    return buildFlowCoordinator<EnhanceCoordinator>(container);
}
