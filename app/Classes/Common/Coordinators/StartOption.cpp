/*
 * Narrows an untyped push payload to a start option, giving none at the first check that fails.
 */
#include "Common/Coordinators/StartOption.h"

std::optional<StartOption> startOption(const std::optional<PushPayload>& fromPush) {
    if (!fromPush) return std::nullopt;
    const auto screen = fromPush->find("screen");
    if (screen == fromPush->end()) return std::nullopt;
    // The pointer form of any_cast gives null on another type instead of throwing, so a number
    // stored under "screen" ends as no option.
    const auto* text = std::any_cast<std::string>(&screen->second);
    if (text && *text == "home") return StartOption::home;
    return std::nullopt;
}
