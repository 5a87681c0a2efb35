#pragma once

#include "Common/Services/AppConfigServiceType.h"

// The flags in the platform's standard user defaults. Instances hold nothing, so all of them see the same values.
class AppConfigService final : public AppConfigServiceType {
protected:
    std::optional<UserDefaults::Value> storedValue(AppConfigKey key) const override;
    void store(UserDefaults::Value value, AppConfigKey key) override;
};
