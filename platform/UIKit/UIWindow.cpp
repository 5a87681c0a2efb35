/*
 * Tracks the program's windows and carries appearance callbacks to their root controllers. The
 * window list and the key window are process-wide and held weakly, so neither keeps a window
 * alive. A window enters the list when it gets a root controller or is made key, not when
 * constructed. The list has no lock; both methods that change it demand the main thread first.
 */
#include "UIKit/UIWindow.h"

#include <algorithm>

#include "UIKit/MainThread.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIViewController.h"

namespace {
std::vector<std::weak_ptr<UIWindow>>& windows() {
    static std::vector<std::weak_ptr<UIWindow>> list;
    return list;
}
std::weak_ptr<UIWindow>& key() {
    static std::weak_ptr<UIWindow> window;
    return window;
}
}  // namespace

UIWindow::UIWindow() : UIWindow(UIScreen::main().bounds()) {}

// Starting hidden means a root controller set before makeKeyAndVisible gets its appearance
// callbacks from that call and not from the setter.
UIWindow::UIWindow(const CGRect& frame) : UIView(frame) { setHidden(true); }

void UIWindow::registerWindow() {
    auto& list = windows();
    // Expired entries are dropped here; allWindows merely skips them.
    std::erase_if(list, [](const auto& window) { return window.expired(); });
    for (const auto& window : list) {
        if (window.lock().get() == this) return;
    }
    list.push_back(weakAs<UIWindow>());
}

std::vector<std::shared_ptr<UIWindow>> UIWindow::allWindows() {
    std::vector<std::shared_ptr<UIWindow>> live;
    for (const auto& window : windows()) {
        if (auto strong = window.lock()) live.push_back(std::move(strong));
    }
    return live;
}

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
    platform::detail::requireMainThread("UIWindow::setRootViewController");
    registerWindow();
    if (controller == rootViewController_) return;
    // This copy keeps the outgoing controller alive until its endAppearanceTransition below, after
    // the member has been overwritten.
    auto old = rootViewController_;
    // Read once, so that begin and end calls stay paired even if a callback shows or hides the
    // window.
    const bool visible = !isHidden();
    if (old && visible) old->beginAppearanceTransition(false, false);
    if (controller && visible) controller->beginAppearanceTransition(true, false);
    if (old && old->isViewLoaded()) old->view()->removeFromSuperview();
    rootViewController_ = std::move(controller);
    if (rootViewController_) {
        const auto& view = rootViewController_->view();
        view->setFrame(bounds());
        view->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
        // Index 0 puts the root view beneath views already in the window, such as those of
        // presented controllers.
        insertSubview(view, 0);
    }
    if (old && visible) old->endAppearanceTransition();
    if (rootViewController_ && visible) rootViewController_->endAppearanceTransition();
}

void UIWindow::makeKeyAndVisible() {
    platform::detail::requireMainThread("UIWindow::makeKeyAndVisible");
    registerWindow();
    key() = weakAs<UIWindow>();
    // A window already on screen becomes key without a second round of appearance callbacks.
    if (!isHidden()) return;
    setHidden(false);
    if (rootViewController_) {
        rootViewController_->beginAppearanceTransition(true, false);
        rootViewController_->endAppearanceTransition();
    }
    setNeedsLayout();
}

bool UIWindow::isKeyWindow() const { return key().lock().get() == this; }

std::shared_ptr<UIWindow> UIWindow::keyWindow() { return key().lock(); }

UIEdgeInsets UIWindow::screenSafeAreaInsets() const { return UIScreen::main().profile().safeAreaInsets; }
