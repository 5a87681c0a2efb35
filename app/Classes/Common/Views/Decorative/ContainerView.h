#pragma once

#include <memory>

#include "UIKit/UIViewController.h"

// A view that passes its layout requests on to an embedded controller's view once it has done its own work.
class ContainerView final : public UIView {
    NS_RUNTIME_NAME("Orvelle.ContainerView")
    using UIView::UIView;

    std::shared_ptr<UIViewController> controller;

    void setNeedsUpdateConstraints() override;
    void setNeedsLayout() override;
    void layoutIfNeeded() override;
};
