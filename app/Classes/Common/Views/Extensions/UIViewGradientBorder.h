#pragma once

#include <memory>
#include <vector>

#include "QuartzCore/CAGradientLayer.h"
#include "UIKit/UIView.h"

// A rounded border drawn in a gradient: the view's one gradient sublayer named "GradientBorderLayer" (reused when
// present), masked by a rounded rectangle stroked at `width` and inset by half of it.
void addGradientBorder(UIView& view, const std::vector<UIColor>& colors, CGFloat width = 1,
                       CGPoint startPoint = {0.5, 0}, CGPoint endPoint = {0.5, 1}, CGFloat cornerRadius = 0);
// The view's gradient border layer, if it has one.
std::shared_ptr<CAGradientLayer> gradientBorderLayer(const UIView& view);
// Removes every sublayer named "GradientBorderLayer".
void removeGradientBorder(UIView& view);
