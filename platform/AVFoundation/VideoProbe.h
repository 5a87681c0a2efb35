#pragma once

#include <filesystem>
#include <variant>

#include "AVFoundation/CMTime.h"
#include "Core/Error.h"

namespace platform::detail {
// Opens a local file with the demuxer and answers its length when it holds a video stream that a decoder on this
// system can play; otherwise the reason it cannot be played (an AVError).
std::variant<CMTime, Error> probeVideoFile(const std::filesystem::path& path);
}  // namespace platform::detail
