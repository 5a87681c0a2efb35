#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "AVFoundation/AVPlayerItem.h"
#include "Dispatch/Clock.h"

// Plays one item on the current clock. While the rate is not zero the current time moves with the clock; when it
// reaches the item's end the player pauses there (rate 0) and posts AVPlayerItemDidPlayToEndTimeNotification on the
// main queue, once per play-through: seeking back and playing again can reach the end, and post, again. An item that
// failed never moves. Playback is a model of time, whose frame the renderer decodes; while an unmuted player plays at
// normal speed its sound goes to the installed audio output, if any (platform::AudioOutput). Main thread only.
class AVPlayer : public NSObject {
    NS_RUNTIME_NAME("AVPlayer")

    AVPlayer() = default;
    explicit AVPlayer(URL url) : AVPlayer(std::make_shared<AVPlayerItem>(std::move(url))) {}
    explicit AVPlayer(std::shared_ptr<AVPlayerItem> item) : item_(std::move(item)) {}
    ~AVPlayer() override;

    const std::shared_ptr<AVPlayerItem>& currentItem() const { return item_; }

    void play() { setRate(1); }
    void pause() { setRate(0); }
    // 1 plays at normal speed, 0 pauses; other rates play faster, slower or backwards (stopping at the start).
    float rate() const { return rate_; }
    void setRate(float rate);
    bool isMuted() const { return muted_; }
    void setMuted(bool muted);

    CMTime currentTime() const;
    // Moves to `time`, kept within the item; an invalid time changes nothing.
    void seek(CMTime time);

private:
    bool canPlay() const { return item_ && item_->status() == AVPlayerItemStatus::readyToPlay; }
    double length() const { return item_->duration().seconds(); }
    // Seconds into the item now.
    double position() const;
    void reanchor(double position);
    void scheduleEnd();
    void cancelEnd();
    void reachEnd();
    // Starts the sound at the current position while the player plays audibly, and silences it otherwise.
    void updateSound();

    std::shared_ptr<AVPlayerItem> item_;
    float rate_ = 0;
    bool muted_ = false;
    // The position at anchorTime_; from there it moves at rate_ with the clock.
    double anchorPosition_ = 0;
    DispatchTime anchorTime_;
    std::shared_ptr<platform::Clock> endClock_;
    std::optional<platform::Clock::TimerId> endTimer_;
    std::uint64_t endGeneration_ = 0;
};
