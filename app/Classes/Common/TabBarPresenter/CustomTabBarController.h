#pragma once

#include <memory>
#include <vector>

#include "Common/TabBarPresenter/MasterViewControllerDelegate.h"
#include "UIKit/UITabBarController.h"

// The tab bar controller embedded in the tab screen: its system bar stays hidden under the tab screen's own bar.
class CustomTabBarController final : public UITabBarController {
    NS_RUNTIME_NAME("Orvelle.CustomTabBarController")

    std::weak_ptr<MasterViewControllerDelegate> masterDelegate;

    void viewDidLoad() override;
    // The flows show no system tab bar items: each given controller's item is cleared first.
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated = false) override;
};
