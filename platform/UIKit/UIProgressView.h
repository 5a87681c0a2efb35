/*
 * Holds the state of a progress bar: a fraction, a note of whether its last change was animated,
 * and two optional tint colours. The setters only store values and start no animation or layout
 * themselves.
 */
#pragma once

#include <algorithm>
#include <optional>

#include "UIKit/UIView.h"

class UIProgressView final : public UIView {
    NS_RUNTIME_NAME("UIProgressView")
    using UIView::UIView;

    float progress() const { return progress_; }
    // Clamped to 0...1; whether the change was animated is kept for inspection.
    void setProgress(float progress, bool animated = false) {
        // A progress of 1.7 is stored as 1 and one of -0.2 as 0.
        progress_ = std::clamp(progress, 0.0f, 1.0f);
        lastChangeAnimated_ = animated;
    }
    bool lastChangeAnimated() const { return lastChangeAnimated_; }
    std::optional<UIColor> progressTintColor() const { return progressTintColor_; }
    void setProgressTintColor(std::optional<UIColor> color) { progressTintColor_ = color; }
    std::optional<UIColor> trackTintColor() const { return trackTintColor_; }
    void setTrackTintColor(std::optional<UIColor> color) { trackTintColor_ = color; }

private:
    float progress_ = 0;
    bool lastChangeAnimated_ = false;
    // No value means that no tint was chosen; readers get that absence as it is, not a default
    // colour.
    std::optional<UIColor> progressTintColor_;
    std::optional<UIColor> trackTintColor_;
};
