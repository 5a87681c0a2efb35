// The pieces every onboarding flow shares: a coordinator whose start puts its first screen at the root of a stack
// that began with the launch-screen placeholder, and the route that ends the flow through its completion.
#include <gtest/gtest.h>

#include "Common/Coordinators/CoordinatorAssemblyBuild.h"
#include "Common/Coordinators/RootModuleCoordinator.h"
#include "Common/Modules/OnboardingModuleRouter.h"
#include "Common/Modules/tests/FrameTestModule.h"
#include "Dispatch/MainRunLoop.h"
#include "TestSupport/ManualClockScope.h"

namespace {
template <bool hidesBar>
using FrameTestFlow = RootModuleCoordinator<FrameTestAssembly, hidesBar>;

class OnboardingFlowTest : public ::testing::Test {
protected:
    test_support::ManualClockScope clock;
    std::shared_ptr<DependencyContainer> container =
        std::make_shared<DependencyContainer>(std::make_shared<AssemblyFactory>());

    OnboardingFlowTest() {
        registerFrameTestStoryboard();
        container->apply<FrameTestAssembly>();
    }

    // As the onboarding assemblies build their flows: the launch screen at the bottom, the bar view hidden.
    template <bool hidesBar>
    std::shared_ptr<FrameTestFlow<hidesBar>> buildFlow() {
        return buildFlowCoordinator<FrameTestFlow<hidesBar>>(
            container, launchScreenController(), {.hidesNavigationBarView = true, .interfaceStyle = std::nullopt});
    }
};
}  // namespace

TEST_F(OnboardingFlowTest, startReplacesTheLaunchScreenByTheFirstModuleWithTheFlowsBarSetting) {
    const auto hidden = buildFlow<true>();
    const auto shown = buildFlow<false>();
    const auto placeholder = hidden->router()->navigationController()->viewControllers();
    ASSERT_EQ(placeholder.size(), 1u);
    EXPECT_EQ(placeholder[0]->storyboard()->name(), "Launch Screen");

    hidden->start();
    shown->start();
    for (const auto& flow : {std::static_pointer_cast<BaseCoordinator>(hidden),
                             std::static_pointer_cast<BaseCoordinator>(shown)}) {
        const auto& stack = flow->router()->navigationController()->viewControllers();
        ASSERT_EQ(stack.size(), 1u);
        EXPECT_TRUE(std::dynamic_pointer_cast<FrameTestViewController>(stack[0]));
    }
    EXPECT_TRUE(hidden->router()->navigationController()->isNavigationBarHidden());
    EXPECT_FALSE(shown->router()->navigationController()->isNavigationBarHidden());
}

TEST_F(OnboardingFlowTest, finishOnboardingRunsTheCompletionOnceAndNothingOnceTheFlowIsGone) {
    auto flow = buildFlow<true>();
    int finished = 0;
    flow->setCompletion([&] { ++finished; });
    OnboardingModuleRouter router(flow, container);

    router.finishOnboarding();
    EXPECT_EQ(finished, 1);
    flow.reset();  // the app coordinator removed the child: nothing else holds it
    router.finishOnboarding();
    EXPECT_EQ(finished, 1);
}

TEST_F(OnboardingFlowTest, finishOnboardingWithoutACompletionDoesNothing) {
    const auto flow = buildFlow<true>();
    flow->start();
    OnboardingModuleRouter router(flow, container);
    router.finishOnboarding();
    EXPECT_EQ(flow->router()->navigationController()->viewControllers().size(), 1u);
}
