/*
 * Shows one image tool flow at a time in a tab bar controller whose delegate is a recorder, so
 * that what the screens ask of the tab screen becomes a list of words. A test starts a flow, taps
 * through its screens with the driver, and compares the words taken after each step and the number
 * of requests the server received. The first test only builds and starts the flows, without a
 * window.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Coordinators/EnhanceCoordinator.h"
#include "Common/Coordinators/SearchAICoordinator.h"
#include "Common/Coordinators/WallpapersCoordinator.h"
#include "Common/TabBarPresenter/CustomTabBarController.h"
#include "Harness/ScreenTest.h"
#include "Harness/WaitUntil.h"
#include "UIKit/UINavigationController.h"
#include "UIKit/UIWindow.h"

using standin::Endpoint;

namespace {
// What the tab screen was asked, in order.
class RecordingTabScreen final : public MasterViewControllerDelegate {
public:
    std::vector<std::string> calls;

    void setTabBarHidden(bool hidden) override { calls.push_back(hidden ? "hide bar" : "show bar"); }
    void setNavigationRootInterfaceStyle(UIUserInterfaceStyle style) override {
        // Anything but dark is logged as light, an unspecified style included.
        calls.push_back(style == UIUserInterfaceStyle::dark ? "dark" : "light");
    }
    // Empties the log as it reads it, so a take returns just the calls made since the one before.
    std::vector<std::string> take() { return std::exchange(calls, {}); }
};

// The Search AI, Wallpapers and Enhance tab flows, built from the app's container and shown in a tab bar controller whose tab
// screen records what the flows' screens ask of it.
class ImageToolFlow : public harness::ScreenTest {
protected:
    template <class FlowAssembly>
    void showFlow() {
        coordinator = app.container()->resolve<FlowAssembly>().build();
        coordinator->start();
        // Set before the window shows the tabs, so that the calls the root screen makes on its
        // first appearance reach the recorder.
        tabs->masterDelegate = tabScreen;
        tabs->setViewControllers({coordinator->toPresent()});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        // Lets the first appearance finish, so a test can take its calls straight after showFlow.
        driver.settle();
    }

    // Kept for the whole test: the navigation controller refers to the flow's router only weakly,
    // as its delegate, so the flow needs an owner here.
    std::shared_ptr<CoordinatorType> coordinator;
    std::shared_ptr<RecordingTabScreen> tabScreen = std::make_shared<RecordingTabScreen>();
    std::shared_ptr<CustomTabBarController> tabs = std::make_shared<CustomTabBarController>();
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
};

using Calls = std::vector<std::string>;
}  // namespace

TEST_F(ImageToolFlow, eachFlowStartsWithItsRootScreenAloneAndTheBarHidden) {
    const struct {
        // The assemblies return different coordinator types; wrapping each build in a function of
        // the common type lets one loop check them all.
        std::function<std::shared_ptr<CoordinatorType>()> build;
        std::string root;
    } flows[] = {
        {[&] { return app.container()->resolve<SearchAICoordinatorAssembly>().build(); },
         "Orvelle.SearchAIViewController"},
        {[&] { return app.container()->resolve<WallpapersCoordinatorAssembly>().build(); },
         "Orvelle.WallpapersViewController"},
        {[&] { return app.container()->resolve<EnhanceCoordinatorAssembly>().build(); },
         "Orvelle.EnhanceViewController"},
    };
    for (const auto& [build, root] : flows) {
        const auto flow = build();
        flow->start();
        const auto navigation = flow->router()->navigationController();
        // Stops here if the stack is empty, since taking the front of an empty vector below would
        // be undefined.
        ASSERT_EQ(navigation->viewControllers().size(), 1u) << root;
        EXPECT_EQ(navigation->viewControllers().front()->runtimeClassName(), root);
        EXPECT_TRUE(navigation->isNavigationBarHidden()) << root;
        EXPECT_EQ(flow->toPresent(), navigation) << root;
    }
}

TEST_F(ImageToolFlow, theWallpaperListShowsTheTabBarInTheDarkAndRefreshesEachTimeItShows) {
    showFlow<WallpapersCoordinatorAssembly>();
    EXPECT_EQ(tabScreen->take(), (Calls{"show bar", "dark"}));
    // The request may follow the appearance with a delay, so the count is awaited rather than read
    // once.
    EXPECT_TRUE(harness::waitUntil(driver, [&] { return server.requests(Endpoint::text2imgsInfo).size() == 1; }));

    driver.tap("createWallpaperView");
    driver.waitFor("CreateNewWallpapersViewController");
    // The create screen changes both the bar and the style, so the list has to ask for both again
    // when it comes back.
    EXPECT_EQ(tabScreen->take(), (Calls{"hide bar", "light"}));

    driver.tap("closeButton");
    driver.waitUntilGone("CreateNewWallpapersViewController");
    EXPECT_EQ(tabScreen->take(), (Calls{"show bar", "dark"}));
    // The count goes from one to two although the list screen was never rebuilt: the refresh is
    // tied to showing, not to creation.
    EXPECT_TRUE(harness::waitUntil(driver, [&] { return server.requests(Endpoint::text2imgsInfo).size() == 2; }));
}

TEST_F(ImageToolFlow, theSearchHidesTheTabBarForThePreviewAndKeepsItsResultsWhenShownAgain) {
    showFlow<SearchAICoordinatorAssembly>();
    EXPECT_EQ(tabScreen->take(), (Calls{"show bar", "dark"}));
    driver.type("promptTextView", "red cat");
    driver.tap("searchView");
    driver.waitFor("collectionView@5");

    driver.tap("collectionView@0");
    driver.waitFor("WallpaperPreviewViewController");
    // The preview asks for the bar alone. With no style call logged, the dark style set by the
    // search screen stays in force.
    EXPECT_EQ(tabScreen->take(), (Calls{"hide bar"}));

    driver.tap("backButton");
    driver.waitUntilGone("WallpaperPreviewViewController");
    EXPECT_EQ(tabScreen->take(), (Calls{"show bar", "dark"}));
    EXPECT_TRUE(driver.find("collectionView@5"));
    // Still the one search sent by the tap above, so the results seen after going back are those
    // the screen kept.
    EXPECT_EQ(server.requests(Endpoint::search).size(), 1u);
}

// Follows a single appearance, so one list request is expected, where the wallpaper test goes on
// to a second.
TEST_F(ImageToolFlow, theEnhanceListShowsTheTabBarInTheDarkAndRefreshesWhenItShows) {
    showFlow<EnhanceCoordinatorAssembly>();
    EXPECT_EQ(tabScreen->take(), (Calls{"show bar", "dark"}));
    EXPECT_TRUE(harness::waitUntil(driver, [&] { return server.requests(Endpoint::upscaleGetList).size() == 1; }));
    driver.waitFor("No enhanced photos yet");
}
