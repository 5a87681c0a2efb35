/*
 * Builds the animated onboarding's coordinator over the launch screen, with the bar view hidden
 * and no interface style forced.
 */
#include "Common/Coordinators/AnimationCoordinator.h"

#include "Common/Coordinators/CoordinatorAssemblyBuild.h"

std::shared_ptr<AnimationCoordinatorType> AnimationCoordinatorAssembly::build() const {
    return buildFlowCoordinator<AnimationCoordinator>(container, launchScreenController(),
                                                      {.hidesNavigationBarView = true, .interfaceStyle = {}});
}
