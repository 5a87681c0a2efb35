/*
 * Makes a mask only on a miss; a full map is emptied first, which ends references returned
 * earlier.
 */
#include "Render/ShadowMasks.h"

namespace platform::render {

const ShadowMasks::Mask& ShadowMasks::mask(std::size_t key, const std::function<Mask()>& make) {
    if (const auto found = masks_.find(key); found != masks_.end()) return found->second;
    if (masks_.size() >= capacity) masks_.clear();
    return masks_.emplace(key, make()).first->second;
}

}  // namespace platform::render
