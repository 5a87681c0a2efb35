// Each onboarding flow from launch, as a person meets it on a first run: the flow the server names, its first screen,
// the gesture that ends it, then the tab screen in its place.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Harness/ScreenTest.h"
#include "UIKit/UINavigationController.h"
#include "UIKit/UIWindow.h"

namespace {
struct FlowCase {
    std::string onboarding;
    std::string firstScreen;
    // What the person does to end the flow, on the clock. (Once it ends, the flow slides away and takes no more
    // taps; a second tap that reaches the screen is each screen's own test.)
    std::function<void(platform::AutomationDriver&)> end;
};

const FlowCase flowCases[] = {
    {"on_video", "WelcomeVideoViewController", [](auto& driver) { driver.tap("cleanView"); }},
    {"on_video", "WelcomeVideoViewController", [](auto& driver) { driver.advance(5); }},
    {"on_animated", "AnimatedBenefitsViewController",
     [](auto& driver) {
         driver.advance(4);
         driver.tap("continueButton");
     }},
    {"on_mil", "WelcomeMasterpieceViewController", [](auto& driver) { driver.tap("continueButton"); }},
    {"on_black", "BlackOnboardViewController",
     [](auto& driver) {
         driver.tap("continueView");
         driver.tap("continueView");
     }},
};

void PrintTo(const FlowCase& flow, std::ostream* out) { *out << flow.onboarding; }

class OnboardingFromLaunch : public ::testing::TestWithParam<FlowCase> {};
}  // namespace

TEST_P(OnboardingFromLaunch, theNamedFlowOpensAndEndsOnceInTheTabScreen) {
    const auto& flow = GetParam();
    harness::AppOptions options;
    options.server.onboarding = flow.onboarding;
    harness::AppHarness app(options);
    auto& driver = app.driver();
    ASSERT_TRUE(driver.find(flow.firstScreen));
    flow.end(driver);
    driver.waitUntilGone(flow.firstScreen);
    const auto stack = std::dynamic_pointer_cast<UINavigationController>(UIWindow::keyWindow()->rootViewController());
    ASSERT_TRUE(stack);
    EXPECT_FALSE(stack->presentedViewController());
    ASSERT_EQ(stack->viewControllers().size(), 1u);
    EXPECT_EQ(driver.find("MasterViewController"), stack->viewControllers().front()->view());
}

INSTANTIATE_TEST_SUITE_P(Flows, OnboardingFromLaunch, ::testing::ValuesIn(flowCases),
                         [](const ::testing::TestParamInfo<FlowCase>& row) {
                             std::string name;
                             for (const char c : row.param.onboarding) {
                                 if (c != '_') name += c;
                             }
                             return name + std::to_string(row.index);
                         });
