#include "Common/Coordinators/OnboardingFlows.h"

#include "Common/Coordinators/OnBoardingCoordinator.h"

std::shared_ptr<CoordinatorType> buildOnboardingCoordinator(DependencyContainer& container, BoardInstructor flow) {
    switch (flow) {
        case BoardInstructor::on_basic: break;
        // Each further flow takes its case here as it joins the app:
        //     case BoardInstructor::on_video: return container.resolve<VideoCoordinatorAssembly>().build();
        default: break;
    }
    return container.resolve<OnBoardingCoordinatorAssembly>().build();
}
