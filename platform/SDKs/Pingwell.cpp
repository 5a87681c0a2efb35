/*
 * Records what Pingwell is told and puts the notification question through one shared permission
 * object. Initialising and setting the app id only change the record; a prompt request is counted
 * first and then passed to the permission, whose status becomes the caller's yes or no.
 */
#include "SDKs/Pingwell.h"

#include <utility>

#include "Privacy/KeptPermission.h"
#include "SDKs/LaunchOptionKeys.h"
#include "SDKs/Recorder.h"

using platform::PingwellRecord;
using platform::detail::recorderOf;

namespace {

enum class NotificationPermission { notDetermined, denied, authorized };

const platform::detail::KeptStatusPermission<NotificationPermission>& notificationPermission() {
    using Status = NotificationPermission;
    // Built at the first request and shared by later ones. The first table turns prompt answers
    // into statuses, the second pairs statuses with words; notDetermined has no word there.
    static const platform::detail::KeptStatusPermission<Status> permission(
        "notifications", "Allow this app to send you notifications?",
        {{"allow", Status::authorized}, {"deny", Status::denied}},
        {{Status::denied, "denied"}, {Status::authorized, "authorized"}}, Status::notDetermined);
    return permission;
}

}  // namespace

void Pingwell::initialize(const std::optional<UIApplicationLaunchOptions>& launchOptions) {
    recorderOf<PingwellRecord>().update("Pingwell::initialize", [&](PingwellRecord& record) {
        ++record.initializations;
        record.launchOptionKeys = platform::detail::launchOptionKeys(launchOptions);
    });
}

void Pingwell::setAppId(const std::string& appId) {
    recorderOf<PingwellRecord>().update("Pingwell::setAppId", [&](PingwellRecord& record) { record.appId = appId; });
}

void Pingwell::promptForPushNotifications(std::function<void(bool accepted)> accepted) {
    recorderOf<PingwellRecord>().update("Pingwell::promptForPushNotifications",
                                        [](PingwellRecord& record) { ++record.permissionPrompts; });
    notificationPermission().request([accepted = std::move(accepted)](NotificationPermission status) {
        // Calling an empty std::function would throw, so a missing callback is skipped. Only
        // authorized gives true.
        if (accepted) accepted(status == NotificationPermission::authorized);
    });
}

PingwellRecord Pingwell::recorded() { return recorderOf<PingwellRecord>().snapshot(); }
