/*
 * Builds the dark onboarding's coordinator with the default blank bottom controller and navigation
 * options.
 */
#include "Common/Coordinators/BlackOnboardCoordinator.h"

#include "Common/Coordinators/CoordinatorAssemblyBuild.h"

std::shared_ptr<BlackOnboardCoordinatorType> BlackOnboardCoordinatorAssembly::build() const {
    return buildFlowCoordinator<BlackOnboardCoordinator>(container);
}
