/*
 * Carries config reads and writes to the process-wide user defaults under the key's raw text,
 * synchronizing after every write.
 */
#include "Common/Services/AppConfigService.h"

std::optional<UserDefaults::Value> AppConfigService::storedValue(AppConfigKey key) const {
    return UserDefaults::standard().object(rawValue(key));
}

void AppConfigService::store(UserDefaults::Value value, AppConfigKey key) {
    auto& defaults = UserDefaults::standard();
    defaults.set(std::move(value), rawValue(key));
    defaults.synchronize();
}
