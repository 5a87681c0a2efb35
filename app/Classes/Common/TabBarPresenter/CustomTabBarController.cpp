/*
 * Keeps the system bar out of sight from the moment the view loads, and strips the flows of their
 * bar items.
 */
#include "Common/TabBarPresenter/CustomTabBarController.h"

void CustomTabBarController::viewDidLoad() {
    UITabBarController::viewDidLoad();
    tabBar()->setHidden(true);
}

void CustomTabBarController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                                                bool animated) {
    // Cleared first, because the call below moves the list away.
    for (const auto& controller : controllers) controller->setTabBarItem(nullptr);
    UITabBarController::setViewControllers(std::move(controllers), animated);
}
