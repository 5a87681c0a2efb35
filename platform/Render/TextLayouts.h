#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>

#include "Text/TextLayout.h"

namespace platform::render {

// Text layouts kept by a key that names everything they were set from: a screen of unchanged labels redraws
// without setting their text again.
class TextLayouts {
public:
    const TextLayout& layout(std::size_t key, const std::function<TextLayout()>& make) {
        if (const auto found = layouts_.find(key); found != layouts_.end()) return found->second;
        if (layouts_.size() >= capacity) layouts_.clear();
        return layouts_.emplace(key, make()).first->second;
    }

private:
    static constexpr std::size_t capacity = 1024;
    std::unordered_map<std::size_t, TextLayout> layouts_;
};

}  // namespace platform::render
