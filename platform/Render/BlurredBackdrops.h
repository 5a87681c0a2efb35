#pragma once

#include <cstddef>
#include <unordered_map>

#include "Render/Cairo.h"

namespace platform::render {

// Blurred copies of what lay beneath blur views, kept by a key that names everything drawn before the view, its place
// and its blur: a frame that changes nothing beneath a blur blurs nothing.
class BlurredBackdrops {
public:
    cairo_surface_t* find(std::size_t key) const;
    void keep(std::size_t key, SharedSurface surface);

private:
    static constexpr std::size_t capacity = 16;
    std::unordered_map<std::size_t, SharedSurface> blurs_;
};

}  // namespace platform::render
