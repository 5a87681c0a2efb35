/*
 * Models the playback position as a straight line from an anchor: a position, the clock time at
 * which it held, and the rate since then. Both setRate and seek set a new anchor, then reschedule
 * the end timer, then update the sound; that order matters because the later steps read the
 * anchor. The timer only queues a block on the main queue, and reachEnd runs there if nothing
 * moved the end meanwhile.
 */
#include "AVFoundation/AVPlayer.h"

#include <algorithm>

#include "AVFoundation/AudioOutput.h"
#include "Dispatch/DispatchQueue.h"
#include "Foundation/NotificationCenter.h"

namespace {
// Time on the media time line is kept in nanoseconds.
constexpr std::int32_t nanosecondTimescale = 1'000'000'000;
}  // namespace

AVPlayer::~AVPlayer() {
    cancelEnd();
    // The output knows this player only by its address, so the sound has to stop before that
    // address is given up.
    if (const auto& output = platform::AudioOutput::current()) output->stop(this);
}

double AVPlayer::position() const {
    if (!canPlay() || rate_ == 0) return anchorPosition_;
    const double moved = (DispatchTime::now() - anchorTime_) * rate_;
    return std::clamp(anchorPosition_ + moved, 0.0, length());
}

void AVPlayer::reanchor(double position) {
    anchorPosition_ = position;
    anchorTime_ = DispatchTime::now();
}

CMTime AVPlayer::currentTime() const { return CMTime::makeWithSeconds(position(), nanosecondTimescale); }

void AVPlayer::setRate(float rate) {
    // The position is taken while the old rate still applies; storing the new rate first would
    // replay the elapsed time at the wrong speed.
    reanchor(position());
    rate_ = rate;
    scheduleEnd();
    updateSound();
}

void AVPlayer::setMuted(bool muted) {
    muted_ = muted;
    updateSound();
}

void AVPlayer::seek(CMTime time) {
    if (!time.isValid() || !canPlay()) return;
    reanchor(std::clamp(time.seconds(), 0.0, length()));
    scheduleEnd();
    updateSound();
}

void AVPlayer::scheduleEnd() {
    cancelEnd();
    if (!canPlay() || rate_ <= 0 || anchorPosition_ >= length()) return;
    // From 1 s into a 2 s item at rate 0.5, the end lies (2 - 1) / 0.5 = 2 s after the anchor
    // time.
    const DispatchTime end = anchorTime_ + (length() - anchorPosition_) / rate_;
    const auto generation = endGeneration_;
    endClock_ = platform::Clock::current();
    endTimer_ = endClock_->schedule(end, [player = weakAs<AVPlayer>(), generation] {
        DispatchQueue::main().async([player, generation] {
            // A change of rate or position after the timer fired, but before this ran, moved the end.
            if (const auto self = player.lock(); self && self->endGeneration_ == generation) self->reachEnd();
        });
    });
}

void AVPlayer::cancelEnd() {
    // The new number also disowns a block already queued on the main queue, which cancelling the
    // timer cannot take back.
    ++endGeneration_;
    if (endTimer_) endClock_->cancel(*endTimer_);
    endTimer_.reset();
    endClock_.reset();
}

void AVPlayer::reachEnd() {
    endTimer_.reset();
    endClock_.reset();
    reanchor(length());
    rate_ = 0;
    updateSound();
    // The item is kept alive for the observers even if one of them lets go of this player.
    const auto item = item_;
    // Posting comes last, with the player already paused at the end, because an observer may seek
    // and play again from inside this call.
    NotificationCenter::defaultCenter().post(AVPlayerItemDidPlayToEndTimeNotification, item.get());
}

void AVPlayer::updateSound() {
    const auto& output = platform::AudioOutput::current();
    if (!output) return;
    const double now = position();
    if (canPlay() && rate_ == 1 && !muted_ && now < length()) {
        output->play(this, item_->asset()->url(), now);
    } else {
        output->stop(this);
    }
}
