#pragma once

#include <optional>

#include "QuartzCore/CGColor.h"

class UIVisualEffectView;

namespace platform::render {

// How a visual effect view blurs what lies beneath it: a tinted blur view by its own values, the others by their
// blur style. No blur and no tint for a view without an effect.
struct BlurLook {
    double radius = 0;  // points, the Gaussian's standard deviation
    double scale = 1;   // the resolution the blur is computed at
    std::optional<CGColor> tint;
};
BlurLook blurLook(const UIVisualEffectView& view);

}  // namespace platform::render
