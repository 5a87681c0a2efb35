/*
 * Builds the video onboarding over a launch screen controller, with the bar's view hidden and the
 * dark style set.
 */
#include "Common/Coordinators/VideoCoordinator.h"

#include "Common/Coordinators/CoordinatorAssemblyBuild.h"

std::shared_ptr<VideoCoordinatorType> VideoCoordinatorAssembly::build() const {
    return buildFlowCoordinator<VideoCoordinator>(
        container, launchScreenController(),
        {.hidesNavigationBarView = true, .interfaceStyle = UIUserInterfaceStyle::dark});
}
