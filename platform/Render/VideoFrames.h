#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "Render/Cairo.h"

namespace platform::render {

// Frames of video files decoded with FFmpeg, one decoder per file kept open between frames: playing forward decodes
// only the frames in between; going back or far ahead seeks to the key frame before.
class VideoFrames {
public:
    VideoFrames();
    ~VideoFrames();
    VideoFrames(const VideoFrames&) = delete;
    VideoFrames& operator=(const VideoFrames&) = delete;

    // The frame shown at `seconds` into the file (the last one past its end), at the video's size; none when the file
    // cannot be decoded.
    cairo_surface_t* frameAt(const std::filesystem::path& file, double seconds);

private:
    class Decoder;
    std::map<std::filesystem::path, std::unique_ptr<Decoder>> decoders_;
};

}  // namespace platform::render
