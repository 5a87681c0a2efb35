/*
 * Works out the playhead from a stored position and the time the play started, so no timer ticks
 * while it plays; one delayed block on the main queue marks the end. Starting, stopping or
 * replacing an animation first goes through interrupt, which freezes the position and reports the
 * old play as unfinished. A generation number ties the delayed block to its own play.
 */
#include "VectorAnimation/VectorAnimationView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Dispatch/DispatchQueue.h"
#include "UIKit/MainThread.h"

void VectorAnimationView::setAnimation(std::shared_ptr<const VectorAnimation> animation) {
    platform::detail::requireMainThread("VectorAnimationView::setAnimation");
    // Must come before the swap, because the playhead is still limited by the old animation's
    // duration.
    interrupt();
    animation_ = std::move(animation);
    position_ = 0;
}

double VectorAnimationView::playhead() const {
    if (!playStart_) return position_;
    // Started at 0.5 and playing for 0.25 seconds, this gives 0.75. playStart_ is set only when
    // there is an animation, so the duration can be read here.
    return std::min(position_ + (DispatchTime::now() - *playStart_), animation_->duration());
}

std::size_t VectorAnimationView::currentFrame() const {
    if (!animation_) return 0;
    // A hair over the frame time keeps a playhead that lands on a frame's time from rounding to the frame before.
    const auto frame = static_cast<std::size_t>(std::floor(playhead() * animation_->frameRate() + 1e-6));
    // At the very end the product equals the frame count: 2 seconds at 30 frames per second gives
    // 60, held to 59, the last of 60 frames.
    return std::min(frame, animation_->frameCount() - 1);
}

void VectorAnimationView::play(Completion completion) {
    platform::detail::requireMainThread("VectorAnimationView::play");
    interrupt();
    if (!animation_) {
        complete(std::move(completion), false);
        return;
    }
    if (position_ >= animation_->duration()) position_ = 0;
    const DispatchTime start = DispatchTime::now();
    playStart_ = start;
    completion_ = std::move(completion);
    const auto generation = ++generation_;
    // Waits for the remaining part only: from 0.5 in a 2 second animation, 1.5 seconds. The weak
    // pointer keeps the pending block from holding the view alive. If this play took generation 1
    // and was then stopped, the number is 2 by now and the block does nothing.
    DispatchQueue::main().asyncAfter(start + (animation_->duration() - position_),
                                     [view = weakAs<VectorAnimationView>(), generation] {
                                         const auto self = view.lock();
                                         if (self && self->generation_ == generation) self->finish();
                                     });
}

void VectorAnimationView::stop() {
    platform::detail::requireMainThread("VectorAnimationView::stop");
    interrupt();
    position_ = 0;
}

void VectorAnimationView::interrupt() {
    if (!playStart_) return;
    // Has to be read before playStart_ is reset, or playhead() would return the old starting
    // position.
    position_ = playhead();
    playStart_.reset();
    ++generation_;
    complete(std::exchange(completion_, nullptr), false);
}

// The state is settled and the handler moved out before it is called, so the handler may start a
// new play with a handler of its own without this one overwriting it.
void VectorAnimationView::finish() {
    position_ = animation_->duration();
    playStart_.reset();
    ++generation_;
    if (auto completion = std::exchange(completion_, nullptr)) completion(true);
}

// Queued rather than called directly, so the handler runs after the stop, play or setAnimation
// that caused it has finished its changes.
void VectorAnimationView::complete(Completion completion, bool finished) {
    if (completion) DispatchQueue::main().async([completion = std::move(completion), finished] { completion(finished); });
}

std::optional<std::string> VectorAnimationView::accessibilityValue() const {
    // A value set on the view itself takes precedence over the generated description.
    if (const auto value = UIView::accessibilityValue()) return value;
    if (!animation_) return "no animation";
    std::string text = animation_->name() + " frame " + std::to_string(currentFrame()) + " of " +
                       std::to_string(animation_->frameCount());
    if (isAnimationPlaying()) text += ", playing";
    return text;
}
