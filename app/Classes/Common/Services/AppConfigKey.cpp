/*
 * Ties each config key to the text it is stored under and builds the defaults from those same
 * texts, so a default and a later read of its flag meet under one key.
 */
#include "Common/Services/AppConfigKey.h"

#include <string>

std::string_view rawValue(AppConfigKey key) {
    switch (key) {
        case AppConfigKey::authToken: return "authToken";
        case AppConfigKey::onboardingWasShown: return "onboardingWasShown";
        case AppConfigKey::installSended: return "installSended";
        case AppConfigKey::isSecondPage: return "isSecondPage";
        case AppConfigKey::isRated: return "isRated";
    }
    return {};
}

const UserDefaults::Dictionary& appConfigDefaults() {
    // The type counts as much as the value: a bool read of a flag stops the app if its default
    // holds another alternative.
    static const UserDefaults::Dictionary defaults = {
        {std::string(rawValue(AppConfigKey::authToken)), std::string()},
        {std::string(rawValue(AppConfigKey::onboardingWasShown)), false},
        {std::string(rawValue(AppConfigKey::installSended)), false},
        {std::string(rawValue(AppConfigKey::isSecondPage)), false},
        {std::string(rawValue(AppConfigKey::isRated)), false},
    };
    return defaults;
}
