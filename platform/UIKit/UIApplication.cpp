/*
 * Keeps the scene's activation state, derives the application's state from it, and passes
 * lifecycle steps on to the delegate. The scene starts as foregroundInactive and launch leaves it
 * so; activate and terminate move it. Without a delegate the state changes still happen.
 */
#include "UIKit/UIApplication.h"

#include "Core/Log.h"
#include "Dispatch/DispatchQueue.h"
#include "UIKit/MainThread.h"
#include "UIKit/UIWindow.h"

std::vector<std::shared_ptr<UIWindow>> UIWindowScene::windows() const { return UIWindow::allWindows(); }

UIApplication::UIApplication() : scene_(std::make_shared<UIWindowScene>()) {
    scene_->setActivationState(UISceneActivationState::foregroundInactive);
}

UIApplication& UIApplication::shared() {
    platform::detail::requireMainThread("UIApplication::shared");
    // Made on the first call and kept for the rest of the program. The thread check above comes
    // first, so a wrong-thread call cannot be the one that creates it.
    static std::shared_ptr<UIApplication> application = std::make_shared<UIApplication>();
    return *application;
}

UIApplicationState UIApplication::applicationState() const {
    switch (scene_->activationState()) {
        case UISceneActivationState::foregroundActive: return UIApplicationState::active;
        case UISceneActivationState::background: return UIApplicationState::background;
        // Both foregroundInactive and unattached count as inactive.
        default: return UIApplicationState::inactive;
    }
}

std::vector<std::shared_ptr<UIWindow>> UIApplication::windows() const { return UIWindow::allWindows(); }

std::shared_ptr<UIWindow> UIApplication::keyWindow() const { return UIWindow::keyWindow(); }

void UIApplication::open(const URL& url, const UIApplicationOpenURLOptions&, std::function<void(bool)> completion) {
    openedURLs_.push_back(url);
    platform::Console::print("Opening URL: " + url.absoluteString());
    // Queued instead of called here, so the caller is not re-entered from inside open.
    if (completion) DispatchQueue::main().async([completion = std::move(completion)] { completion(true); });
}

bool UIApplication::openURL(const URL& url) {
    open(url);
    return true;
}

bool UIApplication::launch(const std::optional<UIApplicationLaunchOptions>& options) {
    if (!delegate_) return true;
    const bool will = delegate_->willFinishLaunchingWithOptions(*this, options);
    // Both answers are stored before they are combined, so the delegate hears this call even when
    // the first answer was false.
    const bool did = delegate_->didFinishLaunchingWithOptions(*this, options);
    return will && did;
}

void UIApplication::activate() {
    scene_->setActivationState(UISceneActivationState::foregroundActive);
    if (delegate_) delegate_->applicationDidBecomeActive(*this);
}

void UIApplication::terminate() {
    // Told before the scene changes: after activate, the delegate still reads active here, and
    // background in the two later calls.
    if (delegate_) delegate_->applicationWillResignActive(*this);
    scene_->setActivationState(UISceneActivationState::background);
    if (delegate_) {
        delegate_->applicationDidEnterBackground(*this);
        delegate_->applicationWillTerminate(*this);
    }
}
