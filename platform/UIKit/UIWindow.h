#pragma once

#include <memory>
#include <vector>

#include "UIKit/UIView.h"

class UIViewController;
class UIWindowScene;

// A window: the root of a view tree the screen shows. Its root controller's view fills it; controllers presented
// over that are added to it on top (see UIViewController::present).
class UIWindow : public UIView {
    NS_RUNTIME_NAME("UIWindow")

    // A window of the main screen's size in the app's window scene.
    UIWindow();
    explicit UIWindow(const CGRect& frame);

    const std::shared_ptr<UIViewController>& rootViewController() const { return rootViewController_; }
    void setRootViewController(std::shared_ptr<UIViewController> controller);
    void makeKeyAndVisible();
    bool isKeyWindow() const;
    static std::shared_ptr<UIWindow> keyWindow();
    // Every live window, oldest first.
    static std::vector<std::shared_ptr<UIWindow>> allWindows();

    // The screen's safe-area insets, which the safe areas of the window's views derive from.
    UIEdgeInsets screenSafeAreaInsets() const;

private:
    void registerWindow();
    std::shared_ptr<UIViewController> rootViewController_;
};
