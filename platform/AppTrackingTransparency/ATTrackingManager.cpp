/*
 * Passes the status, the request and the Settings page's change to one shared permission object,
 * so all of them work on the same kept answer.
 */
#include "AppTrackingTransparency/ATTrackingManager.h"

#include <utility>

#include "Privacy/KeptPermission.h"

using Status = ATTrackingManager::AuthorizationStatus;

namespace {
const platform::detail::KeptStatusPermission<Status>& trackingPermission() {
    // Built on first use, which C++ makes thread-safe. Restricted has a text to be stored under
    // but no choice in the prompt; not determined has no text, as it is the status without an
    // answer.
    static const platform::detail::KeptStatusPermission<Status> permission(
        "tracking", "Allow this app to track your activity across other companies' apps and websites?",
        {{"allow", Status::authorized}, {"deny", Status::denied}},
        {{Status::restricted, "restricted"}, {Status::denied, "denied"}, {Status::authorized, "authorized"}},
        Status::notDetermined);
    return permission;
}
}  // namespace

Status ATTrackingManager::trackingAuthorizationStatus() { return trackingPermission().status(); }

void ATTrackingManager::requestTrackingAuthorization(std::function<void(Status)> completionHandler) {
    trackingPermission().request(std::move(completionHandler));
}

namespace platform::detail {
void setTrackingAuthorizationStatus(Status status) { trackingPermission().setStatus(status); }
}  // namespace platform::detail
