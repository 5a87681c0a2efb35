#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AVFoundation/AVLayerVideoGravity.h"
#include "AVFoundation/AVPlayer.h"
#include "UIKit/UIViewController.h"

// The system's video screen: shows its player's video in its view, which can be presented, embedded as a child's
// view, or placed in any other view. The renderer draws the player's frame; the view reports what it plays (see AVPlayerView).
class AVPlayerViewController : public UIViewController {
    NS_RUNTIME_NAME("AVPlayerViewController")

    AVPlayerViewController() = default;

    const std::shared_ptr<AVPlayer>& player() const { return player_; }
    void setPlayer(std::shared_ptr<AVPlayer> player) { player_ = std::move(player); }
    bool showsPlaybackControls() const { return showsPlaybackControls_; }
    void setShowsPlaybackControls(bool shows) { showsPlaybackControls_ = shows; }
    // When true the user cannot seek: the controls offer no scrubbing or skipping.
    bool requiresLinearPlayback() const { return requiresLinearPlayback_; }
    void setRequiresLinearPlayback(bool required) { requiresLinearPlayback_ = required; }
    AVLayerVideoGravity videoGravity() const { return videoGravity_; }
    void setVideoGravity(AVLayerVideoGravity gravity) { videoGravity_ = gravity; }

    void loadView() override;

private:
    std::shared_ptr<AVPlayer> player_;
    bool showsPlaybackControls_ = true;
    bool requiresLinearPlayback_ = false;
    AVLayerVideoGravity videoGravity_ = AVLayerVideoGravity::resizeAspect;
};

// The view of an AVPlayerViewController, black behind the video. Its accessibility value tells what it shows:
// "no video", or the file's name, the state (playing, paused, ended, failed), the time and length in seconds, and
// "muted", "no controls" when they apply, e.g. "intro.mp4 playing 1.5/4 s, muted, no controls".
class AVPlayerView final : public UIView {
    NS_RUNTIME_NAME("AVPlayerView")
    using UIView::UIView;

    std::optional<std::string> accessibilityValue() const override;
};
