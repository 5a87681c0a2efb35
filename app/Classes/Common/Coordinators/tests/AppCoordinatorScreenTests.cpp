// The app's launch, as a person meets it: the launch screen while the start-up data loads, then the onboarding the
// server names on the first run, or the tab screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "Common/Services/AppConfigServiceAssembly.h"
#include "Harness/ScreenTest.h"
#include "UIKit/UINavigationController.h"
#include "UIKit/UIWindow.h"

using standin::Endpoint;
using standin::Fault;

namespace {
using Endpoints = std::vector<Endpoint>;

// The start-up's requests in their order, each step's after the one before; the last is the first screen's notice.
const Endpoints allSteps = {Endpoint::subscriptionInfo, Endpoint::ordersInfo,    Endpoint::genderJson,
                            Endpoint::categoriesJson,   Endpoint::categoriesJson, Endpoint::text2imgsInfo,
                            Endpoint::upscaleGetList};

struct LaunchCase {
    std::string name;
    std::optional<std::string> onboarding = "on_basic";
    bool laterRun = false;
    std::vector<std::pair<Endpoint, Fault>> faults = {};
    // What the app shows once routed, and the steps it sent until then.
    std::string shown = "WelcomeViewController";
    Endpoints sent = allSteps;
    // The routing waited at least this long on the clock, and no longer than that: at most the sum of every step's
    // timeout unless a row says less.
    double routedAfter = 0;
    double routedBy = 10 + 8 + 10 + 10 + 10;
};

Endpoints stepsSent(const std::vector<standin::RecordedRequest>& requests) {
    Endpoints steps;
    for (const auto& request : requests) {
        if (request.endpoint != Endpoint::site) steps.push_back(request.endpoint);
    }
    return steps;
}

Endpoints firstSteps(std::size_t count) { return Endpoints(allSteps.begin(), allSteps.begin() + count); }

// The start-up's steps, then what the tab screen's first screen, the order list, sends as it shows: its refresh, and
// beside it the options when the start-up did not load them (the two in either order).
void expectStartUpThenListRefresh(const Endpoints& sent, const Endpoints& startUp) {
    ASSERT_GE(sent.size(), startUp.size());
    EXPECT_EQ(Endpoints(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(startUp.size())), startUp);
    Endpoints refresh(sent.begin() + static_cast<std::ptrdiff_t>(startUp.size()), sent.end());
    Endpoints expected = {Endpoint::ordersInfo};
    const bool optionsLoaded = std::count(startUp.begin(), startUp.end(), Endpoint::categoriesJson) == 2;
    if (!optionsLoaded) {
        expected.insert(expected.end(), {Endpoint::genderJson, Endpoint::categoriesJson, Endpoint::categoriesJson});
    }
    std::sort(refresh.begin(), refresh.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(refresh, expected);
}

harness::AppOptions optionsOf(const LaunchCase& launch) {
    harness::AppOptions options;
    options.server.onboarding = launch.onboarding;
    options.laterRun = launch.laterRun;
    options.launchFaults = launch.faults;
    return options;
}

// The app's own stack: the root of its window, under anything presented on it.
std::shared_ptr<UINavigationController> appStack() {
    return std::dynamic_pointer_cast<UINavigationController>(UIWindow::keyWindow()->rootViewController());
}

// The routing table: the run, the server's choice of flow, and each step failing or timing out. A list request that is
// never answered ends at the list service's own timeout (6 s, 4 s for the enhancements), inside the step's.
const LaunchCase launchCases[] = {
    {.name = "first run, the basic flow named"},
    {.name = "first run, no flow named", .onboarding = std::nullopt},
    {.name = "first run, a flow the app does not know", .onboarding = "on_holiday"},
    {.name = "later run", .onboarding = "on_video", .laterRun = true, .shown = "MasterViewController"},
    {.name = "later run, the server down",
     .laterRun = true,
     .faults = {{Endpoint::subscriptionInfo, Fault::dropConnection()}},
     .shown = "MasterViewController",
     .sent = firstSteps(1)},
    {.name = "information answers 500", .faults = {{Endpoint::subscriptionInfo, Fault::status(500)}},
     .sent = firstSteps(1)},
    {.name = "information answers garbage", .faults = {{Endpoint::subscriptionInfo, Fault::notJson()}},
     .sent = firstSteps(1)},
    {.name = "information times out",
     .onboarding = "on_holiday",
     .faults = {{Endpoint::subscriptionInfo, Fault::noAnswer()}},
     .sent = firstSteps(1),
     .routedAfter = 10,
     .routedBy = 10},
    {.name = "orders fail", .faults = {{Endpoint::ordersInfo, Fault::status(500)}}, .sent = firstSteps(2)},
    {.name = "orders time out",
     .faults = {{Endpoint::ordersInfo, Fault::noAnswer()}},
     .sent = firstSteps(2),
     .routedAfter = 6,
     .routedBy = 8},
    {.name = "options time out",
     .faults = {{Endpoint::genderJson, Fault::noAnswer()}},
     .sent = firstSteps(3),
     .routedAfter = 6,
     .routedBy = 10},
    {.name = "wallpapers time out",
     .faults = {{Endpoint::text2imgsInfo, Fault::noAnswer()}},
     .sent = firstSteps(6),
     .routedAfter = 6,
     .routedBy = 10},
    {.name = "enhancements time out",
     .laterRun = true,
     .faults = {{Endpoint::upscaleGetList, Fault::noAnswer()}},
     .shown = "MasterViewController",
     .routedAfter = 4,
     .routedBy = 10},
};

void PrintTo(const LaunchCase& launch, std::ostream* out) { *out << launch.name; }

class AppLaunch : public ::testing::TestWithParam<LaunchCase> {};

using FirstRun = harness::ScreenTest;
}  // namespace

TEST_P(AppLaunch, routesByTheRunAndTheStartUpInformationWhateverTheLoadsDo) {
    const auto& launch = GetParam();
    harness::AppHarness app(optionsOf(launch));
    const auto routedAt = app.clock().now().sinceClockStart.count() / 1e9;
    EXPECT_GE(routedAt, launch.routedAfter);
    EXPECT_LE(routedAt, launch.routedBy);
    EXPECT_TRUE(app.driver().find(launch.shown));
    if (launch.shown == "MasterViewController") {
        expectStartUpThenListRefresh(stepsSent(app.launchRequests()), launch.sent);
    } else {
        EXPECT_EQ(stepsSent(app.launchRequests()), launch.sent);
    }
    // Whatever the run, the next one is a later run.
    EXPECT_TRUE(
        app.container()->resolve<AppConfigServiceAssembly>().build()->value<bool>(AppConfigKey::onboardingWasShown));
    const auto stack = appStack();
    if (launch.shown == "MasterViewController") {
        EXPECT_EQ(stack->viewControllers().size(), 1u);
        EXPECT_EQ(stack->overrideUserInterfaceStyle(), UIUserInterfaceStyle::dark);
        EXPECT_FALSE(stack->presentedViewController());
    } else {
        // The onboarding is presented full screen over the launch screen, on a stack of its own.
        const auto flow = std::dynamic_pointer_cast<UINavigationController>(stack->presentedViewController());
        ASSERT_TRUE(flow);
        EXPECT_EQ(flow->modalPresentationStyle(), UIModalPresentationStyle::fullScreen);
        EXPECT_EQ(flow->viewControllers().size(), 1u);
        EXPECT_EQ(stack->viewControllers().front()->storyboard()->name(), "Launch Screen");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AppLaunch, ::testing::ValuesIn(launchCases),
                         [](const ::testing::TestParamInfo<LaunchCase>& row) {
                             std::string name;
                             for (const char c : row.param.name) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

TEST_F(FirstRun, closingTheOnboardingOnceShowsTheTabScreenInItsPlace) {
    driver.tap("continueButton");
    driver.waitFor("BenefitsViewController");
    const auto closeButton = std::dynamic_pointer_cast<UIControl>(driver.find("closeButton"));
    driver.tap("closeButton");
    const auto stack = appStack();
    ASSERT_EQ(stack->viewControllers().size(), 1u);
    const auto tabScreen = stack->viewControllers().front();
    // A second tap while the onboarding slides away finds its flow gone: nothing more happens.
    closeButton->sendActions(UIControl::Event::touchUpInside());
    driver.waitUntilGone("BenefitsViewController");

    EXPECT_FALSE(stack->presentedViewController());
    EXPECT_EQ(stack->viewControllers(), std::vector{tabScreen});
    EXPECT_EQ(driver.find("MasterViewController"), tabScreen->view());
    EXPECT_EQ(stack->overrideUserInterfaceStyle(), UIUserInterfaceStyle::dark);
}

TEST_F(FirstRun, aRelaunchAfterTheAppWasKilledInTheOnboardingShowsTheTabScreenAndSendsNoNoticeAgain) {
    ASSERT_TRUE(driver.find("WelcomeViewController"));
    app.relaunch();
    EXPECT_TRUE(driver.find("MasterViewController"));
    EXPECT_FALSE(driver.find("WelcomeViewController"));
    for (const auto& request : app.launchRequests()) EXPECT_NE(request.endpoint, Endpoint::site);
    expectStartUpThenListRefresh(stepsSent(app.launchRequests()), allSteps);
}
