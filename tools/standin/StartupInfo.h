#pragma once

#include "standin/Reply.h"

#include <mutex>
#include <optional>
#include <string>

namespace standin {

// The start-up information (step/subscription_info), which names the onboarding flow, and the step/site page.
class StartupInfo {
public:
    explicit StartupInfo(std::optional<std::string> onboarding);

    void setOnboarding(std::optional<std::string> onboarding);
    Reply subscriptionInfo();
    static Reply sitePage();

private:
    std::mutex mutex_;
    std::optional<std::string> onboarding_;
    long long nextRequestId_ = 1;
};

}  // namespace standin
