#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/URL.h"
#include "UIKit/UIApplicationDelegate.h"
#include "UIKit/UIResponder.h"

class UIWindow;

enum class UISceneActivationState { unattached = -1, foregroundActive = 0, foregroundInactive = 1, background = 2 };
enum class UIApplicationState { active = 0, inactive = 1, background = 2 };

class UIScene : public UIResponder {
    NS_RUNTIME_NAME("UIScene")
    UISceneActivationState activationState() const { return state_; }
    void setActivationState(UISceneActivationState state) { state_ = state; }

private:
    UISceneActivationState state_ = UISceneActivationState::unattached;
};

class UIWindowScene final : public UIScene {
    NS_RUNTIME_NAME("UIWindowScene")
    std::vector<std::shared_ptr<UIWindow>> windows() const;
};

// The running application: its delegate, its one window scene, and the platform's URL opener.
class UIApplication final : public UIResponder {
    NS_RUNTIME_NAME("UIApplication")

    static UIApplication& shared();

    std::shared_ptr<UIApplicationDelegate> delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<UIApplicationDelegate> delegate) { delegate_ = std::move(delegate); }

    std::vector<std::shared_ptr<UIScene>> connectedScenes() const { return {scene_}; }
    const std::shared_ptr<UIWindowScene>& windowScene() const { return scene_; }
    UIApplicationState applicationState() const;
    std::vector<std::shared_ptr<UIWindow>> windows() const;
    std::shared_ptr<UIWindow> keyWindow() const;

    // The app's own page in the system Settings.
    static inline const std::string openSettingsURLString = "app-settings:";
    // The platform's opener records the address and prints "Opening URL: " and the address; it runs nothing. The
    // completion runs on the main queue with true.
    void open(const URL& url, const UIApplicationOpenURLOptions& options = {},
              std::function<void(bool)> completion = nullptr);
    bool openURL(const URL& url);
    bool canOpenURL(const URL&) const { return true; }
    const std::vector<URL>& openedURLs() const { return openedURLs_; }

    // The lifecycle as the platform drives it (UIApplicationMain): launching tells the delegate it will and did
    // finish launching; activating makes the scene active and tells the delegate; terminating resigns, enters the
    // background and tells the delegate the app will terminate.
    bool launch(const std::optional<UIApplicationLaunchOptions>& options = std::nullopt);
    void activate();
    void terminate();

    UIApplication();

private:
    std::shared_ptr<UIApplicationDelegate> delegate_;
    std::shared_ptr<UIWindowScene> scene_;
    std::vector<URL> openedURLs_;
};
