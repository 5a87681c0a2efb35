#pragma once

#include "UIKit/UIView.h"

// Cross-fades the view's next change of content over `duration` seconds.
void addFadeTransition(UIView& view, double duration);

// Shakes the view sideways through -10, 10 and -5 points; the whole shake lasts `duration` seconds and leaves the
// view where it was.
void shake(UIView& view, double duration);

// Masks the view to its current bounds with the given corners rounded; call again when the bounds change.
void roundCorners(UIView& view, UIRectCorner corners, CGFloat radius);
