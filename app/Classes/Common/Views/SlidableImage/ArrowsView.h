#pragma once

#include <memory>

#include "QuartzCore/CAShapeLayer.h"
#include "UIKit/UIView.h"

// The plain handle of the before/after comparer: a grey disc with a soft dark halo on a clear background.
class ArrowsView final : public UIView {
    NS_RUNTIME_NAME("Orvelle.ArrowsView")
    explicit ArrowsView(const CGRect& frame);

    CGFloat factorValue = 0.05;

    void draw(CGRect rect) override;

private:
    // The disc of the last drawing, replaced by the next one so that a redrawn handle keeps a single disc.
    std::shared_ptr<CAShapeLayer> disc_;
};
