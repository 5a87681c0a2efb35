/*
 * Keeps an indicator's clamped progress, mirrors animated changes as a layer animation, and words
 * the pie's value as text.
 */
#include "ProgressHUD/HUDIndicatorView.h"

#include <algorithm>
#include <cmath>

#include "QuartzCore/CAAnimation.h"

void HUDIndicatorView::setProgress(float progress, bool animated) {
    // Saved before the overwrite, as the animation starts from it.
    const float shown = progress_;
    progress_ = std::clamp(progress, 0.0f, 1.0f);
    if (!animated) {
        layer()->removeAnimationForKey("progress");
        return;
    }
    auto animation = CABasicAnimation::animationWithKeyPath("progress");
    animation->fromValue = static_cast<double>(shown);
    animation->toValue = static_cast<double>(progress_);
    animation->duration = progressAnimationDuration;
    layer()->addAnimation(*animation, "progress");
}

std::optional<std::string> HUDPieIndicatorView::accessibilityValue() const {
    // Rounds to the nearest whole: 0.456 gives "pie 46%".
    return "pie " + std::to_string(std::lround(progress() * 100)) + "%";
}
