#pragma once

#include <functional>

// The tracking permission. While it is not determined, a request shows the system prompt "tracking" ("allow" or
// "deny"); the answer is kept across runs in the config folder (see KeptPermission), so later requests answer at
// once with it. Restricted only comes from the system's Settings page
// (platform::detail::setTrackingAuthorizationStatus).
class ATTrackingManager {
public:
    // Raw values are the platform's.
    enum class AuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };

    static AuthorizationStatus trackingAuthorizationStatus();
    // Runs `completionHandler` on a global queue with the status: the kept one at once, else the prompt's answer.
    static void requestTrackingAuthorization(std::function<void(AuthorizationStatus)> completionHandler);
};

namespace platform::detail {
// What the system's Settings page does: keeps `status`, or forgets the answer (not determined).
void setTrackingAuthorizationStatus(ATTrackingManager::AuthorizationStatus status);
}  // namespace platform::detail
