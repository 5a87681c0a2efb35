#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Dispatch/DispatchTime.h"
#include "UIKit/UIView.h"
#include "VectorAnimation/VectorAnimation.h"

// Shows a vector animation, played once on the clock; how it fills the view is the view's content mode. The view
// knows which frame it shows; the renderer draws that frame. Main thread only.
class VectorAnimationView : public UIView {
    NS_RUNTIME_NAME("VectorAnimationView")

    // Runs on the main queue: true when the play reached the last frame, false when it was stopped or replaced
    // before (or there was no animation to play).
    using Completion = std::function<void(bool finished)>;

    VectorAnimationView() = default;
    explicit VectorAnimationView(const CGRect& frame) : UIView(frame) {}

    const std::shared_ptr<const VectorAnimation>& animation() const { return animation_; }
    // Ends a running play unfinished; the new animation shows its first frame.
    void setAnimation(std::shared_ptr<const VectorAnimation> animation);

    // Plays from the frame shown to the last one (from the first when the last is shown), taking the animation's
    // duration for the whole; a running play ends unfinished first.
    void play(Completion completion = nullptr);
    // Ends a running play unfinished and shows the first frame.
    void stop();
    bool isAnimationPlaying() const { return playStart_.has_value(); }
    // The frame shown, from 0 to frameCount - 1.
    std::size_t currentFrame() const;

    // "intro frame 12 of 60, playing", or "no animation".
    std::optional<std::string> accessibilityValue() const override;

private:
    // Seconds into the animation now.
    double playhead() const;
    void interrupt();
    void finish();
    static void complete(Completion completion, bool finished);

    std::shared_ptr<const VectorAnimation> animation_;
    double position_ = 0;  // the playhead when the play started, or where it stopped
    std::optional<DispatchTime> playStart_;
    Completion completion_;
    // Moves on with every play and interruption; the end of an older play does nothing.
    std::uint64_t generation_ = 0;
};
