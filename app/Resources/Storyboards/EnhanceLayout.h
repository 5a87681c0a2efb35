#pragma once

#include <memory>

#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/NSLayoutConstraint.h"
#include "UIKit/UIView.h"

// The look the Enhance screens share, and the constraints their interface files repeat.
namespace enhance_layout {

inline UIColor screenColor() { return colorWithHex("0D0D0D"); }
inline UIColor cardColor() { return colorWithHex("1E1E1E"); }
inline UIColor accentColor() { return colorWithHex("FFE100"); }
inline UIColor secondaryTextColor() { return colorWithHex("8F8F8F"); }

// Lays `view` out by constraints over the whole of `container`, inset by `inset` on every side.
inline void pinEdges(UIView& view, UIView& container, CGFloat inset = 0) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({view.leadingAnchor().constraintEqualTo(container.leadingAnchor(), inset),
                                  view.trailingAnchor().constraintEqualTo(container.trailingAnchor(), -inset),
                                  view.topAnchor().constraintEqualTo(container.topAnchor(), inset),
                                  view.bottomAnchor().constraintEqualTo(container.bottomAnchor(), -inset)});
}

// Lays `view` out across `container` with `margin` on the left and right, at `height`.
inline void pinSides(UIView& view, UIView& container, CGFloat margin, CGFloat height) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({view.leadingAnchor().constraintEqualTo(container.leadingAnchor(), margin),
                                  view.trailingAnchor().constraintEqualTo(container.trailingAnchor(), -margin),
                                  view.heightAnchor().constraintEqualToConstant(height)});
}

}  // namespace enhance_layout
