#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/UIApplicationDelegate.h"

// Pingwell, the push-notification SDK, as a stand-in: it keeps what it was told, registers for nothing and sends
// nothing. Its one user-facing act is the permission prompt.

namespace platform {

struct PingwellRecord {
    int initializations = 0;
    std::optional<std::vector<std::string>> launchOptionKeys;  // of the last initialisation; none without options
    std::optional<std::string> appId;
    int permissionPrompts = 0;
};

}  // namespace platform

class Pingwell {
public:
    static void initialize(const std::optional<UIApplicationLaunchOptions>& launchOptions);
    static void setAppId(const std::string& appId);
    // Asks the user for permission to show notifications: the system prompt "notifications" ("allow" or "deny"),
    // whose answer the system keeps across runs in the config folder, so a later request answers at once.
    // `accepted` runs on a global queue with true when the user allowed them.
    static void promptForPushNotifications(std::function<void(bool accepted)> accepted);

    static platform::PingwellRecord recorded();
};
