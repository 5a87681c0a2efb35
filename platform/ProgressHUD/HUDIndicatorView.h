#pragma once

#include <optional>
#include <string>

#include "UIKit/UIView.h"

// What a HUD shows above its texts. Every indicator keeps a progress from 0 to 1; only the pie shows it.
class HUDIndicatorView : public UIView {
    NS_RUNTIME_NAME("HUDIndicatorView")

    static constexpr CGFloat side = 50;
    // How long an animated change of progress takes to show.
    static constexpr double progressAnimationDuration = 0.3;

    HUDIndicatorView() : UIView(CGRect{0, 0, side, side}) { setUserInteractionEnabled(false); }

    float progress() const { return progress_; }
    // Clamped to 0...1. An animated change is recorded as the layer animation "progress" from the previous value to the
    // new one; a change without animation ends a running one.
    void setProgress(float progress, bool animated = false);

private:
    float progress_ = 0;
};

// A spinner: work under way for an unknown time. The indicator a new HUD shows.
class HUDIndeterminateIndicatorView final : public HUDIndicatorView {
    NS_RUNTIME_NAME("HUDIndeterminateIndicatorView")
    std::optional<std::string> accessibilityValue() const override { return "spinning"; }
};

// A circle filling clockwise with the progress.
class HUDPieIndicatorView final : public HUDIndicatorView {
    NS_RUNTIME_NAME("HUDPieIndicatorView")
    // "pie 45%".
    std::optional<std::string> accessibilityValue() const override;
};

// A check mark: the work is done.
class HUDSuccessIndicatorView final : public HUDIndicatorView {
    NS_RUNTIME_NAME("HUDSuccessIndicatorView")
    std::optional<std::string> accessibilityValue() const override { return "success"; }
};
