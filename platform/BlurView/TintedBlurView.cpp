#include "BlurView/TintedBlurView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void TintedBlurView::setBlurTintAlpha(CGFloat alpha) { blurTintAlpha_ = std::clamp<CGFloat>(alpha, 0, 1); }

void TintedBlurView::setBlurRadius(CGFloat radius) { blurRadius_ = std::max<CGFloat>(radius, 0); }

// A blur is computed at some resolution: a scale of zero or less would be none at all, so such a value is ignored.
void TintedBlurView::setBlurScale(CGFloat scale) {
    if (scale > 0) scale_ = scale;
}

std::optional<std::string> TintedBlurView::accessibilityValue() const {
    if (const auto value = UIView::accessibilityValue()) return value;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "blur %g", blurRadius_);
    std::string text = buffer;
    if (blurTint_) {
        const auto channel = [](CGFloat component) { return static_cast<int>(std::lround(component * 255)); };
        std::snprintf(buffer, sizeof buffer, ", tint #%02X%02X%02X at %g x %g", channel(blurTint_->redComponent()),
                      channel(blurTint_->greenComponent()), channel(blurTint_->blueComponent()),
                      blurTint_->alphaComponent(), blurTintAlpha_);
        text += buffer;
    }
    std::snprintf(buffer, sizeof buffer, ", scale %g", scale_);
    return text + buffer;
}
