#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "UIKit/UIKit.h"

namespace platform::detail {
// What a view shows: a label's or text view's text, a button's current title.
std::optional<std::string> visibleText(const UIView& view);
// The name of the image an image view or a button shows ("unnamed" for an image made in code).
std::optional<std::string> imageName(const UIView& view);
// The class of the controller whose root view this is, without its module ("FrameTestViewController").
std::optional<std::string> screenName(const UIView& view);
// Hidden, fully transparent, or inside such a view; also true for a view outside any window.
bool isConcealed(const UIView& view);
// Not concealed, and its centre lies inside the window and inside every scroll view around it.
bool isOnScreen(const UIView& view);
std::string describe(const UIView& view);

// What a person reads in a part of the screen: each visible view with an identifier, a text or an image, in screen
// order (`#title "Orders"`, `image=star`), at most `limit` of them; "nothing" when there is none.
std::string summary(const std::shared_ptr<UIView>& root, std::size_t limit = 30);
// The texts and image names a part of the screen shows, in screen order.
std::vector<std::string> shownTexts(const std::shared_ptr<UIView>& root);
std::vector<std::string> shownImages(const std::shared_ptr<UIView>& root);

// One view a line, indented by depth; below a window, the system prompts that wait follow.
std::string dumpText(const std::shared_ptr<UIView>& root);
nlohmann::ordered_json dumpJSON(const std::shared_ptr<UIView>& root);
}  // namespace platform::detail
