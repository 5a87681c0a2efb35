/*
 * Keeps a list of child controllers and puts the selected one's view under a tab bar. Both ways of
 * changing the selection update the bar at once but touch child views only when the container's
 * view is loaded; otherwise loadView shows the selected child later. Children get appearance calls
 * from here just when the container itself has appeared.
 */
#include "UIKit/UITabBarController.h"

#include "UIKit/MainThread.h"
#include "UIKit/UIScreen.h"

std::shared_ptr<UIViewController> UITabBarController::selectedViewController() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(controllers_.size())) return nullptr;
    return controllers_[static_cast<std::size_t>(selectedIndex_)];
}

const std::shared_ptr<UITabBar>& UITabBarController::tabBar() {
    if (!tabBar_) {
        const CGRect screen = UIScreen::main().bounds();
        const CGFloat height = 49 + UIScreen::main().profile().safeAreaInsets.bottom;
        // With a bottom safe area of 34 the bar is 83 high, so on a screen 800 high it starts at
        // 717. The flexible top margin then keeps it at the bottom when the parent resizes.
        tabBar_ = std::make_shared<UITabBar>(CGRect(0, screen.height() - height, screen.width(), height));
        tabBar_->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleTopMargin());
    }
    return tabBar_;
}

void UITabBarController::loadView() {
    UIViewController::loadView();
    if (const auto selected = selectedViewController()) show(selected);
    view()->addSubview(tabBar());
}

void UITabBarController::show(const std::shared_ptr<UIViewController>& controller) {
    const auto& childView = controller->view();
    childView->setFrame(view()->bounds());
    childView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
    view()->insertSubviewBelow(childView, tabBar());
}

void UITabBarController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool) {
    platform::detail::requireMainThread("UITabBarController::setViewControllers");
    // Holds this controller for the whole change, since the callbacks below could drop the last
    // other reference to it.
    auto keepAlive = sharedAs<UITabBarController>();
    const bool visible = isAppeared() && isViewLoaded();
    const auto oldSelected = selectedViewController();
    // Walks a copy, because the callbacks may change the list. The view of the selected child is
    // removed between the begin and end of its disappearance.
    for (const auto& old : std::vector(controllers_)) {
        old->willMoveToParent(nullptr);
        if (old == oldSelected && visible) old->beginAppearanceTransition(false, false);
        if (old->isViewLoaded() && isViewLoaded() && old->view()->superview() == view()) old->view()->removeFromSuperview();
        if (old == oldSelected && visible) old->endAppearanceTransition();
        old->removeFromParent();
    }
    controllers_ = std::move(controllers);
    // The index is kept by position, not by controller: index 2 stays with three controllers but
    // becomes 0 with two.
    if (selectedIndex_ >= static_cast<int>(controllers_.size())) selectedIndex_ = 0;
    std::vector<std::shared_ptr<UITabBarItem>> items;
    for (const auto& controller : controllers_) {
        addChild(controller);
        controller->didMoveToParent(keepAlive);
        items.push_back(controller->tabBarItem());
    }
    tabBar()->setItems(items);
    const auto selected = selectedViewController();
    tabBar()->setSelectedItem(selected ? selected->tabBarItem() : nullptr);
    if (selected && isViewLoaded()) {
        if (visible) selected->beginAppearanceTransition(true, false);
        show(selected);
        if (visible) selected->endAppearanceTransition();
    }
}

void UITabBarController::setSelectedIndex(int index) {
    if (index < 0 || index >= static_cast<int>(controllers_.size()) || index == selectedIndex_) return;
    auto keepAlive = sharedAs<UITabBarController>();
    const bool visible = isAppeared() && isViewLoaded();
    const auto old = selectedViewController();
    selectedIndex_ = index;
    const auto selected = selectedViewController();
    tabBar()->setSelectedItem(selected->tabBarItem());
    if (!isViewLoaded()) return;
    // Loading comes first, so that the view exists before the appearance calls begin.
    selected->loadViewIfNeeded();
    if (visible && old) old->beginAppearanceTransition(false, false);
    if (visible) selected->beginAppearanceTransition(true, false);
    // The new view goes in before the old one comes out, so the container is not left without a
    // child view in between.
    show(selected);
    if (old && old->isViewLoaded() && old->view()->superview() == view()) old->view()->removeFromSuperview();
    if (visible && old) old->endAppearanceTransition();
    if (visible) selected->endAppearanceTransition();
}
