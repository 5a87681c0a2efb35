#pragma once

#include <map>
#include <memory>

#include "Common/Coordinators/RouterType.h"
#include "UIKit/UINavigationController.h"

// Drives one navigation controller, which it holds strongly and whose delegate it is (held weakly there). A
// completion stored under a controller runs once when that controller leaves the stack: popped by the router, or by
// the back button or the swipe-back gesture, which the router learns of as the navigation delegate.
class Router final : public NSObject, public UINavigationControllerDelegate, public virtual RouterType {
    struct Token {};

public:
    NS_RUNTIME_NAME("Orvelle.Router")

    // The only way to make a router: over a navigation controller, becoming its delegate.
    static std::shared_ptr<Router> make(std::shared_ptr<UINavigationController> navigationController);
    Router(Token, std::shared_ptr<UINavigationController> navigationController);

    std::shared_ptr<UIViewController> toPresent() const override { return navigationController_; }
    const std::shared_ptr<UINavigationController>& navigationController() const override {
        return navigationController_;
    }

    void push(const Presentable& module, bool hideBottomBar, Completion completion = nullptr) override;
    void present(const Presentable& module, UIModalPresentationStyle style) override;
    void popModule(bool animated) override;
    void popToRootModule(bool animated) override;
    void setRootModule(const Presentable& module, bool hideBar) override;

    void didShow(UINavigationController& navigationController, const std::shared_ptr<UIViewController>& shown,
                 bool animated) override;

private:
    void runCompletion(const std::shared_ptr<UIViewController>& controller);

    std::shared_ptr<UINavigationController> navigationController_;
    std::map<std::shared_ptr<UIViewController>, Completion> completions_;
    bool poppingItself_ = false;
};
