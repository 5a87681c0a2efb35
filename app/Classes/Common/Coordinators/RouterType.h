#pragma once

#include <functional>
#include <memory>

#include "Common/DI/Presentable.h"
#include "UIKit/UINavigationController.h"

// Navigation over one navigation controller. Every operation shows the controller its module yields; a completion
// given with a screen runs once, when that screen leaves the stack.
class RouterType : public virtual Presentable {
public:
    using Completion = std::function<void()>;

    virtual const std::shared_ptr<UINavigationController>& navigationController() const = 0;

    // Pushes with animation; a module whose controller is itself a navigation controller is not pushed.
    virtual void push(const Presentable& module, bool hideBottomBar, Completion completion = nullptr) = 0;
    // Presents with animation on the navigation controller, in the given style.
    virtual void present(const Presentable& module, UIModalPresentationStyle style) = 0;
    virtual void popModule(bool animated) = 0;
    virtual void popToRootModule(bool animated) = 0;
    // Replaces the whole stack by the module's controller, without animation, after running every completion.
    virtual void setRootModule(const Presentable& module, bool hideBar) = 0;
};
