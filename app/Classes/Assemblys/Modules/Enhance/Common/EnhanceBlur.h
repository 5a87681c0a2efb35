#pragma once

#include "UIKit/UIView.h"

// Lays a soft dark blur under the view's content, as large as the view is now, and clips the view to its bounds:
// the backing of the labels and controls the Enhance screens put over pictures.
void insertEnhanceBlur(UIView& view, CGFloat tintAlpha);
