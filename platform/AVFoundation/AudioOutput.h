#pragma once

#include <memory>

#include "Foundation/URL.h"

namespace platform {

// Where the players send their sound. There is none unless one is installed: headless runs and tests are silent,
// and the desktop window installs the machine's audio device when it has one. Main thread only.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Plays the sound of the media file at `url` from `position` seconds on, for `source` (a player), in place of
    // what that source played before.
    virtual void play(const void* source, const URL& url, double position) = 0;
    // Silences `source`; one that plays nothing is ignored.
    virtual void stop(const void* source) = 0;

    // The installed output; none when there is none.
    static const std::shared_ptr<AudioOutput>& current();
    // Installs `output` (none silences the players from their next change on).
    static void install(std::shared_ptr<AudioOutput> output);
};

}  // namespace platform
