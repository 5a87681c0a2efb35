#include "Common/Coordinators/OnboardingFlows.h"

#include "Common/Coordinators/AnimationCoordinator.h"
#include "Common/Coordinators/BlackOnboardCoordinator.h"
#include "Common/Coordinators/OnBoardingCoordinator.h"
#include "Common/Coordinators/VideoCoordinator.h"
#include "Common/Coordinators/WelcomeMasterpieceCoordinator.h"

std::shared_ptr<CoordinatorType> buildOnboardingCoordinator(DependencyContainer& container, BoardInstructor flow) {
    switch (flow) {
        case BoardInstructor::on_basic: break;
        case BoardInstructor::on_animated: return container.resolve<AnimationCoordinatorAssembly>().build();
        case BoardInstructor::on_mil: return container.resolve<WelcomeMasterpieceCoordinatorAssembly>().build();
        case BoardInstructor::on_video: return container.resolve<VideoCoordinatorAssembly>().build();
        case BoardInstructor::on_black: return container.resolve<BlackOnboardCoordinatorAssembly>().build();
    }
    return container.resolve<OnBoardingCoordinatorAssembly>().build();
}
