#pragma once

#include <memory>
#include <optional>

#include "Common/TabBarPresenter/CustomTabBarController.h"

// A screen's lazily found way to the tab screen it lives in: its own tab bar controller seen as a
// CustomTabBarController, looked up once, when first asked, and held weakly (the tab screen owns the screen). A
// screen outside the tab screen (presented modally) finds none, and every call through it does nothing.
class TabScreenLink {
public:
    std::shared_ptr<CustomTabBarController> customTabBarController(const UIViewController& screen);

    void setTabBarHidden(const UIViewController& screen, bool hidden);
    void setNavigationRootInterfaceStyle(const UIViewController& screen, UIUserInterfaceStyle style);

private:
    std::shared_ptr<MasterViewControllerDelegate> masterDelegate(const UIViewController& screen);

    std::optional<std::weak_ptr<CustomTabBarController>> found_;
};
