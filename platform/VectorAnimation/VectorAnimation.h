#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Foundation/Bundle.h"
#include "QuartzCore/CGGeometry.h"

// A vector animation read from a Lottie JSON file with rlottie: its name, length, frames and canvas. Immutable and
// safe to share between views and threads.
class VectorAnimation {
public:
    // None when the file is missing or rlottie cannot read it.
    static std::shared_ptr<const VectorAnimation> fromFile(const std::filesystem::path& path);
    // The file "<name>.json" of the bundle; the name may start with a folder ("Animations/intro").
    static std::shared_ptr<const VectorAnimation> named(std::string_view name, const Bundle& bundle = Bundle::main());

    // The file name without its extension.
    std::string name() const { return path_.stem().string(); }
    // The Lottie file, which the renderer draws frames from.
    const std::filesystem::path& path() const { return path_; }
    // Seconds from the first frame to the last, as rlottie counts them.
    double duration() const { return duration_; }
    std::size_t frameCount() const { return frameCount_; }
    double frameRate() const { return frameRate_; }
    CGSize size() const { return size_; }

    VectorAnimation(std::filesystem::path path, double duration, std::size_t frameCount, double frameRate, CGSize size)
        : path_(std::move(path)), duration_(duration), frameCount_(frameCount), frameRate_(frameRate), size_(size) {}

private:
    std::filesystem::path path_;
    double duration_;
    std::size_t frameCount_;
    double frameRate_;
    CGSize size_;
};
