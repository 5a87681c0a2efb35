#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>

#include "Render/Cairo.h"

namespace rlottie {
class Animation;
}

namespace platform::render {

// Frames of Lottie files rendered by rlottie at the size they show at; the last frame of each file and size is kept,
// so a still animation renders once.
class VectorAnimationFrames {
public:
    VectorAnimationFrames();
    ~VectorAnimationFrames();
    VectorAnimationFrames(const VectorAnimationFrames&) = delete;
    VectorAnimationFrames& operator=(const VectorAnimationFrames&) = delete;

    // None when rlottie cannot read the file.
    cairo_surface_t* frame(const std::filesystem::path& file, std::size_t index, int width, int height);

private:
    struct Rendered {
        std::unique_ptr<rlottie::Animation> animation;
        SurfacePtr surface;
        std::size_t index = 0;
    };
    std::map<std::filesystem::path, Rendered> files_;
};

}  // namespace platform::render
