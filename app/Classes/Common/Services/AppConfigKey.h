#pragma once

#include <string_view>

#include "Foundation/UserDefaults.h"

// The persisted flags of the app; each case's raw value is its key in the user defaults.
enum class AppConfigKey { authToken, onboardingWasShown, installSended, isSecondPage, isRated };

std::string_view rawValue(AppConfigKey key);

// One default per key (false for the flags, an empty text for authToken), made once per process. Registered at
// launch before any flag is read, and never written to disk.
const UserDefaults::Dictionary& appConfigDefaults();
