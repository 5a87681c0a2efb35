/*
 * Probes a video file once, when its playability, duration or load error is first asked for, and
 * answers all three from that stored result, a failure included.
 */
#include "AVFoundation/AVAsset.h"

#include "AVFoundation/AVError.h"
#include "AVFoundation/VideoProbe.h"

const AVAsset::Loaded& AVAsset::loaded() const {
    // Threads that ask at the same time wait here until the one probe ends, so none reads loaded_
    // half filled.
    std::call_once(loadOnce_, [this] {
        if (!url_.isFileURL()) {
            loaded_.error = platform::Error(AVError{
                AVErrorCode::unsupportedURL, "Cannot play " + url_.absoluteString() + ": only file URLs are played"});
            return;
        }
        auto probed = platform::detail::probeVideoFile(url_.filePath());
        if (auto* duration = std::get_if<CMTime>(&probed)) {
            loaded_.duration = *duration;
        } else {
            loaded_.error = std::get<platform::Error>(std::move(probed));
        }
    });
    return loaded_;
}

bool AVAsset::isPlayable() const { return !loaded().error; }

CMTime AVAsset::duration() const { return loaded().duration; }

std::optional<platform::Error> AVAsset::loadError() const { return loaded().error; }
