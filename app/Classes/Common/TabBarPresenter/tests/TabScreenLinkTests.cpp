/*
 * Tests the link and the custom tab bar controller without a full tab screen. A recording delegate
 * takes the master's place and notes each request as a word, so one comparison checks both what
 * was asked and in which order.
 */
#include <gtest/gtest.h>

#include "Common/TabBarPresenter/TabScreenLink.h"
#include "UIKit/UINavigationController.h"

namespace {
class RecordingMaster final : public MasterViewControllerDelegate {
public:
    void setTabBarHidden(bool hidden) override { calls.push_back(hidden ? "hide" : "show"); }
    void setNavigationRootInterfaceStyle(UIUserInterfaceStyle style) override {
        // Every style other than dark is noted as "light".
        calls.push_back(style == UIUserInterfaceStyle::dark ? "dark" : "light");
    }
    std::vector<std::string> calls;
};

struct TabScreenWithMaster {
    // This member keeps the recorder alive, because the controller's masterDelegate is only a weak
    // pointer.
    std::shared_ptr<RecordingMaster> master = std::make_shared<RecordingMaster>();
    std::shared_ptr<CustomTabBarController> tabs = std::make_shared<CustomTabBarController>();
    std::shared_ptr<UIViewController> screen = std::make_shared<UIViewController>();

    TabScreenWithMaster() {
        tabs->masterDelegate = master;
        // The screen sits inside a navigation controller, as in a real flow, so the link has to
        // find the tab bar controller above its direct parent.
        tabs->setViewControllers({UINavigationController::make(screen)});
    }
};
}  // namespace

TEST(TabScreenLink, aScreenInsideTheTabScreenReachesItsMaster) {
    TabScreenWithMaster tabScreen;
    TabScreenLink link;
    link.setTabBarHidden(*tabScreen.screen, true);
    link.setNavigationRootInterfaceStyle(*tabScreen.screen, UIUserInterfaceStyle::dark);
    link.setTabBarHidden(*tabScreen.screen, false);
    EXPECT_EQ(tabScreen.master->calls, (std::vector<std::string>{"hide", "dark", "show"}));
    EXPECT_EQ(link.customTabBarController(*tabScreen.screen), tabScreen.tabs);
}

TEST(TabScreenLink, aScreenOutsideOneCallsNothingAndKeepsThatAnswer) {
    TabScreenWithMaster tabScreen;
    const auto modal = std::make_shared<UIViewController>();
    TabScreenLink link;
    // This first question already stores "none" in the link, though the caller gets no answer
    // back.
    link.setTabBarHidden(*modal, true);
    EXPECT_EQ(link.customTabBarController(*modal), nullptr);
    // Looked up once: a screen that was outside when first asked stays without a tab screen.
    EXPECT_EQ(link.customTabBarController(*tabScreen.screen), nullptr);
    EXPECT_TRUE(tabScreen.master->calls.empty());
}

TEST(CustomTabBarController, hidesItsSystemBarAndClearsTheFlowsItems) {
    TabScreenWithMaster tabScreen;
    const auto flow = tabScreen.tabs->viewControllers().front();
    // The fixture has already passed the flow in once, so it gets a fresh item here and is passed
    // in again to see that item cleared.
    flow->setTabBarItem(std::make_shared<UITabBarItem>("Avatars", nullptr, nullptr));
    tabScreen.tabs->setViewControllers({flow});
    // A cleared controller still returns an item, but one without a title.
    EXPECT_FALSE(flow->tabBarItem()->title().has_value());
    // The bar is hidden in viewDidLoad, so the view has to load before the check.
    tabScreen.tabs->loadViewIfNeeded();
    EXPECT_TRUE(tabScreen.tabs->tabBar()->isHidden());
}
