#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "UIKit/UIKit.h"

namespace platform::detail {
// What a view shows: a label's or text view's text, a button's current title.
std::optional<std::string> visibleText(const UIView& view);
// Hidden, fully transparent, or inside such a view; also true for a view outside any window.
bool isConcealed(const UIView& view);
std::string describe(const UIView& view);

std::string dumpText(const std::shared_ptr<UIWindow>& window);
nlohmann::ordered_json dumpJSON(const std::shared_ptr<UIWindow>& window);
}  // namespace platform::detail
