#pragma once

#include <memory>
#include <vector>

#include "UIKit/UILabel.h"
#include "UIKit/UIViewController.h"

class UINavigationController;

class UINavigationControllerDelegate {
public:
    virtual ~UINavigationControllerDelegate() = default;
    virtual void willShow(UINavigationController&, const std::shared_ptr<UIViewController>&, bool) {}
    // Called after the shown controller's viewDidAppear, while the transition coordinator still describes the
    // transition (for animated changes).
    virtual void didShow(UINavigationController&, const std::shared_ptr<UIViewController>&, bool) {}
};

class UINavigationBar final : public UIView {
    NS_RUNTIME_NAME("UINavigationBar")
    using UIView::UIView;
    const std::shared_ptr<UILabel>& titleLabel();

private:
    std::shared_ptr<UILabel> titleLabel_;
};

// A stack of controllers of which the top one is shown. Its delegate is held weakly.
class UINavigationController : public UIViewController {
    NS_RUNTIME_NAME("UINavigationController")

    UINavigationController() = default;
    static std::shared_ptr<UINavigationController> make(std::shared_ptr<UIViewController> rootViewController);

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return stack_; }
    std::shared_ptr<UIViewController> topViewController() const { return stack_.empty() ? nullptr : stack_.back(); }
    // The top controller, or what it presents.
    std::shared_ptr<UIViewController> visibleViewController() const;

    // Pushing a navigation controller, or a controller already on the stack, stops the program as on the platform.
    void pushViewController(const std::shared_ptr<UIViewController>& controller, bool animated);
    // None when only the root is on the stack.
    std::shared_ptr<UIViewController> popViewController(bool animated);
    // The popped controllers, bottom to top.
    std::vector<std::shared_ptr<UIViewController>> popToRootViewController(bool animated);
    std::vector<std::shared_ptr<UIViewController>> popToViewController(const std::shared_ptr<UIViewController>& target,
                                                                       bool animated);
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated);

    const std::shared_ptr<UINavigationBar>& navigationBar();
    bool isNavigationBarHidden() const { return navigationBarHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    std::shared_ptr<UINavigationControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UINavigationControllerDelegate>& delegate) { delegate_ = delegate; }

    // The pop that a swipe from the screen's left edge performs: interactive, animated; false when only the root
    // is on the stack.
    bool performInteractivePop();

    std::shared_ptr<UIViewControllerTransitionCoordinator> transitionCoordinator() const override;
    void loadView() override;

private:
    void changeStack(std::vector<std::shared_ptr<UIViewController>> stack, bool animated, bool interactive);
    void updateBar();

    std::vector<std::shared_ptr<UIViewController>> stack_;
    std::shared_ptr<UINavigationBar> navigationBar_;
    bool navigationBarHidden_ = false;
    std::weak_ptr<UINavigationControllerDelegate> delegate_;
    std::shared_ptr<UIViewControllerTransitionCoordinator> coordinator_;
};
