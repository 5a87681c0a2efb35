/*
 * Turns the list of flows into a tab screen. The flows are stored on the new screen before its
 * view loads, because its viewDidLoad is what hands them to the embedded controller. Separate
 * calls make separate screens over the same controllers.
 */
#include "Common/TabBarPresenter/TabBarPresenter.h"

#include "Common/Modules/StoryboardInstantiation.h"
#include "Common/TabBarPresenter/MasterViewController.h"
#include "UIKit/UITabBarController.h"

std::vector<std::shared_ptr<UIViewController>> TabBarPresenter::makeViewControllers() const {
    std::vector<std::shared_ptr<UIViewController>> controllers;
    for (const auto& item : items) {
        // An item must have a controller, which is dereferenced here.
        item.viewController->setTabBarItem(std::make_shared<UITabBarItem>(item.title, item.image, item.selectedImage));
        controllers.push_back(item.viewController);
    }
    return controllers;
}

std::shared_ptr<UIViewController> TabBarPresenter::toPresent() const {
    auto master = instantiate<MasterViewController>("MasterTabBar");
    master->viewControllers = makeViewControllers();
    return master;
}
