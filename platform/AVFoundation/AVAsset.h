#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "AVFoundation/CMTime.h"
#include "Core/Error.h"
#include "Foundation/URL.h"
#include "ObjC/NSObject.h"

// A timed media resource at a URL. Its properties are loaded once, on first use, from any thread: only local files
// are read, with FFmpeg's demuxer, and only a file with a decodable video stream and a known length is playable.
class AVAsset : public NSObject {
    NS_RUNTIME_NAME("AVAsset")

    explicit AVAsset(URL url) : url_(std::move(url)) {}

    const URL& url() const { return url_; }
    bool isPlayable() const;
    // The length; invalid when the asset is not playable.
    CMTime duration() const;
    // Why the asset is not playable; none when it is.
    std::optional<platform::Error> loadError() const;

private:
    struct Loaded {
        CMTime duration = CMTime::invalid();
        std::optional<platform::Error> error;
    };
    const Loaded& loaded() const;

    URL url_;
    mutable std::once_flag loadOnce_;
    mutable Loaded loaded_;
};
