#pragma once

#include <optional>
#include <string>

#include "UIKit/UIVisualEffectView.h"

// A blur over what lies behind the view, with a colour tint laid on top: the blur's radius in points, the tint colour
// and the tint's own alpha (on top of the colour's alpha), and the scale at which the blur is computed (1 is full
// resolution; smaller is coarser and cheaper). The renderer blurs and tints what lies beneath. A new blur view has no tint,
// tint alpha 0, radius 0 and scale 1.
class TintedBlurView final : public UIVisualEffectView {
    NS_RUNTIME_NAME("TintedBlurView")

    TintedBlurView() : TintedBlurView(CGRect{}) {}
    explicit TintedBlurView(const CGRect& frame) : UIVisualEffectView(UIBlurEffect{}, frame) {}

    const std::optional<UIColor>& blurTint() const { return blurTint_; }
    void setBlurTint(std::optional<UIColor> color) { blurTint_ = std::move(color); }
    CGFloat blurTintAlpha() const { return blurTintAlpha_; }
    void setBlurTintAlpha(CGFloat alpha);
    CGFloat blurRadius() const { return blurRadius_; }
    void setBlurRadius(CGFloat radius);
    CGFloat blurScale() const { return scale_; }
    void setBlurScale(CGFloat scale);

    // "blur 3, tint #000000 at 0.1 x 0.2, scale 1" (the tint part only when there is a tint colour).
    std::optional<std::string> accessibilityValue() const override;

private:
    std::optional<UIColor> blurTint_;
    CGFloat blurTintAlpha_ = 0;
    CGFloat blurRadius_ = 0;
    CGFloat scale_ = 1;
};
