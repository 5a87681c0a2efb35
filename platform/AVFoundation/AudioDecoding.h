#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

// Sound as the audio output plays it: interleaved stereo float samples at 48 kHz.
struct AudioFormat {
    static constexpr int sampleRate = 48'000;
    static constexpr int channels = 2;
};

namespace detail {
// The sound of a local media file from `fromSeconds` to its end, decoded with FFmpeg and resampled to AudioFormat;
// none when the file has no audio stream that a decoder on this system can read.
std::optional<std::vector<float>> decodeAudioTrack(const std::filesystem::path& path, double fromSeconds);
}  // namespace detail

}  // namespace platform
