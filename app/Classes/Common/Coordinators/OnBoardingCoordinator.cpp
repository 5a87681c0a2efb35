/*
 * Builds the basic onboarding's coordinator over the launch screen, which stays at the root until
 * start replaces it.
 */
#include "Common/Coordinators/OnBoardingCoordinator.h"

#include "Common/Coordinators/CoordinatorAssemblyBuild.h"

std::shared_ptr<OnBoardingCoordinatorType> OnBoardingCoordinatorAssembly::build() const {
    return buildFlowCoordinator<OnBoardingCoordinator>(
        container, launchScreenController(), {.hidesNavigationBarView = true, .interfaceStyle = std::nullopt});
}
