/*
 * Looks up and stores blurred surfaces in a small table that starts over when full.
 */
#include "Render/BlurredBackdrops.h"

namespace platform::render {

cairo_surface_t* BlurredBackdrops::find(std::size_t key) const {
    const auto found = blurs_.find(key);
    return found == blurs_.end() ? nullptr : found->second.get();
}

void BlurredBackdrops::keep(std::size_t key, SharedSurface surface) {
    // The check runs before the insert, so the table never holds more than 16 surfaces.
    if (blurs_.size() >= capacity) blurs_.clear();
    blurs_[key] = std::move(surface);
}

}  // namespace platform::render
