#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

// Where a launch asks the app to start; derived from a launch's push payload. Nothing acts on it yet.
enum class StartOption { home };

using PushPayload = std::map<std::string, std::any>;

// Home when the payload's "screen" is the text "home" exactly; none for anything else, no payload included.
std::optional<StartOption> startOption(const std::optional<PushPayload>& fromPush);
