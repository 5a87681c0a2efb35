/*
 * Builds the carousel onboarding over a launch screen controller, giving its navigation a hidden
 * bar view and the dark style.
 */
#include "Common/Coordinators/WelcomeMasterpieceCoordinator.h"

#include "Common/Coordinators/CoordinatorAssemblyBuild.h"

std::shared_ptr<WelcomeMasterpieceCoordinatorType> WelcomeMasterpieceCoordinatorAssembly::build() const {
    return buildFlowCoordinator<WelcomeMasterpieceCoordinator>(
        container, launchScreenController(),
        {.hidesNavigationBarView = true, .interfaceStyle = UIUserInterfaceStyle::dark});
}
