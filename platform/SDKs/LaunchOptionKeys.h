#pragma once

#include <optional>
#include <string>
#include <vector>

#include "UIKit/UIApplicationDelegate.h"

namespace platform::detail {

// The keys of the launch options an SDK was handed, as its record keeps them; none without options.
inline std::optional<std::vector<std::string>> launchOptionKeys(
    const std::optional<UIApplicationLaunchOptions>& options) {
    if (!options) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& [key, value] : *options) keys.push_back(key);
    return keys;
}

}  // namespace platform::detail
