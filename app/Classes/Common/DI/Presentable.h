#pragma once

#include <memory>

#include "UIKit/UIViewController.h"

// Anything that yields a view controller to show, push or present: modules, routers, coordinators, module routers.
// Protocols that refine it inherit it virtually, so a class adopting several of them is one Presentable.
class Presentable {
public:
    virtual ~Presentable() = default;

    virtual std::shared_ptr<UIViewController> toPresent() const = 0;
};

// A view controller yields itself; this adapter lets one go wherever a Presentable is expected.
class PresentableViewController final : public virtual Presentable {
public:
    explicit PresentableViewController(std::shared_ptr<UIViewController> controller)
        : controller_(std::move(controller)) {}

    std::shared_ptr<UIViewController> toPresent() const override { return controller_; }

private:
    std::shared_ptr<UIViewController> controller_;
};
