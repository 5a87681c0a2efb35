/*
 * Serves the start-up reply from a value that can be swapped between requests, with one mutex
 * guarding it and the request counter, and a fixed HTML page that touches no state.
 */
#include "standin/StartupInfo.h"

namespace standin {

StartupInfo::StartupInfo(std::optional<std::string> onboarding) : onboarding_(std::move(onboarding)) {}

void StartupInfo::setOnboarding(std::optional<std::string> onboarding) {
    std::lock_guard lock(mutex_);
    onboarding_ = std::move(onboarding);
}

Reply StartupInfo::subscriptionInfo() {
    std::lock_guard lock(mutex_);
    nlohmann::json body{{"status", "ok"}, {"r_id", nextRequestId_++}};
    // Without a value the key is left out, not sent as null.
    if (onboarding_) body["onboarding"] = *onboarding_;
    return Reply::json(body);
}

Reply StartupInfo::sitePage() {
    return Reply::html(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\"><title>Orvelle</title></head>\n"
        "<body><h1>Orvelle</h1><p>Thank you for installing Orvelle.</p></body>\n</html>\n");
}

}  // namespace standin
