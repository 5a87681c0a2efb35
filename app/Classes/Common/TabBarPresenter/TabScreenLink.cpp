/*
 * Leads from a screen to its tab bar controller and on to that controller's weak delegate, which
 * carries out the request. If either step gives null, the request is dropped.
 */
#include "Common/TabBarPresenter/TabScreenLink.h"

std::shared_ptr<CustomTabBarController> TabScreenLink::customTabBarController(const UIViewController& screen) {
    // A failed cast is stored too, as an empty weak pointer, so "none" is remembered like a hit
    // and the first screen asked settles the answer.
    if (!found_) found_ = std::dynamic_pointer_cast<CustomTabBarController>(screen.tabBarController());
    return found_->lock();
}

std::shared_ptr<MasterViewControllerDelegate> TabScreenLink::masterDelegate(const UIViewController& screen) {
    const auto controller = customTabBarController(screen);
    return controller ? controller->masterDelegate.lock() : nullptr;
}

void TabScreenLink::setTabBarHidden(const UIViewController& screen, bool hidden) {
    if (const auto master = masterDelegate(screen)) master->setTabBarHidden(hidden);
}

void TabScreenLink::setNavigationRootInterfaceStyle(const UIViewController& screen, UIUserInterfaceStyle style) {
    if (const auto master = masterDelegate(screen)) master->setNavigationRootInterfaceStyle(style);
}
