#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ProgressHUD/HUDIndicatorView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIVisualEffectView.h"

// Light: a pale box with dark content; dark: a dark box with white content.
enum class HUDStyle { light, dark };

// A heads-up display over a view: a rounded, blurred box in the middle holding an indicator, a text and a detail
// text (an empty or absent text takes no room). While shown it covers the whole view and takes its touches, so
// nothing under it can be tapped. Showing and dismissing fade over fadeDuration on the clock when animated. Main
// thread only.
class HUDView final : public UIView {
    struct Key {
        explicit Key() = default;
    };

public:
    NS_RUNTIME_NAME("HUDView")

    static constexpr double fadeDuration = 0.4;

    static std::shared_ptr<HUDView> make(HUDStyle style);
    HUDView(Key, HUDStyle style);

    HUDStyle style() const { return style_; }
    const std::shared_ptr<UILabel>& textLabel() const { return textLabel_; }
    const std::shared_ptr<UILabel>& detailTextLabel() const { return detailTextLabel_; }

    // A spinner at first; none shows no indicator. A new indicator keeps its own progress.
    const std::shared_ptr<HUDIndicatorView>& indicatorView() const { return indicator_; }
    void setIndicatorView(std::shared_ptr<HUDIndicatorView> indicator);
    // The indicator's progress (0 without one); setting it changes the indicator's, animated or not.
    float progress() const { return indicator_ ? indicator_->progress() : 0; }
    void setProgress(float progress, bool animated = false);

    // Vibrancy lets the content take its colour from what is behind the box.
    bool isVibrancyEnabled() const { return vibrancyEnabled_; }
    void setVibrancyEnabled(bool enabled) { vibrancyEnabled_ = enabled; }

    // True from show until a dismissal starts.
    bool isVisible() const { return visible_; }
    // Covers `view` (moving from another view if need be). Showing again cancels a dismissal that is fading out or
    // waiting for its delay.
    void show(const std::shared_ptr<UIView>& view, bool animated = true);
    // Fades out (when animated) and leaves the view; nothing when not visible.
    void dismiss(bool animated = true);
    // Dismisses once `delay` seconds have passed on the clock, unless the HUD is shown or dismissed again before.
    void dismissAfterDelay(double delay, bool animated = true);

    // The blurred box that holds the indicator and the texts.
    const std::shared_ptr<UIVisualEffectView>& boxView() const { return box_; }

    void layoutSubviews() override;
    // "light" or "dark", with ", vibrancy" when on.
    std::optional<std::string> accessibilityValue() const override;

private:
    void build();
    UIColor contentColor() const;

    HUDStyle style_;
    std::shared_ptr<UIVisualEffectView> box_;
    std::shared_ptr<HUDIndicatorView> indicator_;
    std::shared_ptr<UILabel> textLabel_;
    std::shared_ptr<UILabel> detailTextLabel_;
    bool vibrancyEnabled_ = false;
    bool visible_ = false;
    // Moves on with every show and dismissal; a fade-out or delayed dismissal of an older one does nothing.
    std::uint64_t generation_ = 0;
};
