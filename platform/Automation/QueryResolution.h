#pragma once

#include <memory>
#include <string>

#include "Automation/ElementQuery.h"
#include "UIKit/UIWindow.h"

namespace platform::detail {

// What a query found in a window: the view, possibly a hidden one when nothing visible matches its last step; or,
// when it found nothing, why, and what the screen (or the scope it searched) shows instead.
struct QueryResult {
    std::shared_ptr<UIView> view;
    std::string failure;
};

QueryResult resolve(const ElementQuery& query, const std::shared_ptr<UIWindow>& window);

// What the key window shows, in a line, with the system prompts that wait.
std::string screenSummary(const std::shared_ptr<UIWindow>& window);

}  // namespace platform::detail
