#pragma once

#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "AVFoundation/AudioDecoding.h"
#include "AVFoundation/AudioOutput.h"

namespace platform {

// An audio output that mixes the sound of every playing source into one stream of AudioFormat samples, which an
// audio device pulls with render. A source's file is decoded on a worker thread of its own, so play returns at once
// and the sound starts when it is ready. render may run on any thread (the device's own).
class AudioMixer final : public AudioOutput {
public:
    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    void play(const void* source, const URL& url, double position) override;
    void stop(const void* source) override;

    // Fills `out` (interleaved AudioFormat samples) with the sum of the playing sources, silence where there is
    // none, and moves each source on by what it gave.
    void render(std::span<float> out);

    // True once the sources asked to play have been decoded (or found silent). For tests.
    bool isDecoded();

private:
    struct Sound {
        std::vector<float> samples;
        std::size_t next = 0;
        bool decoded = false;
    };

    std::mutex mutex_;
    std::map<const void*, std::shared_ptr<Sound>> sounds_;
    // Last, so that they are joined before anything they touch goes.
    std::vector<std::jthread> decoders_;
};

}  // namespace platform
