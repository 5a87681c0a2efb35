#pragma once

#include <memory>
#include <optional>

#include "AVFoundation/AVAsset.h"

enum class AVPlayerItemStatus { readyToPlay, failed };

// Posted on the main queue, with the item as its object, when a player playing the item reaches the item's end.
inline constexpr const char* AVPlayerItemDidPlayToEndTimeNotification = "AVPlayerItemDidPlayToEndTimeNotification";

// The presentation state of one asset as a player plays it. The asset is loaded when the item is made, so the
// status is settled from the start: ready to play, or failed with the asset's error.
class AVPlayerItem : public NSObject {
    NS_RUNTIME_NAME("AVPlayerItem")

    explicit AVPlayerItem(URL url) : AVPlayerItem(std::make_shared<AVAsset>(std::move(url))) {}
    explicit AVPlayerItem(std::shared_ptr<AVAsset> asset) : asset_(std::move(asset)) { asset_->isPlayable(); }

    const std::shared_ptr<AVAsset>& asset() const { return asset_; }
    AVPlayerItemStatus status() const { return asset_->isPlayable() ? AVPlayerItemStatus::readyToPlay
                                                                    : AVPlayerItemStatus::failed; }
    std::optional<platform::Error> error() const { return asset_->loadError(); }
    CMTime duration() const { return asset_->duration(); }

private:
    std::shared_ptr<AVAsset> asset_;
};
