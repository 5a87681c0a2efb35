#pragma once

#include "Core/Settings.h"

// The identifiers the app gives its SDKs, with the production values as defaults.
// The first attribution SDK's app token: 12 letters or digits.
inline constexpr platform::Setting quillmarkAppTokenSetting{"quillmark-app-token", "q7ve2kx9m4ta"};
// The second attribution SDK's app identifier: 15 characters.
inline constexpr platform::Setting fernlinkAppIdentifierSetting{"fernlink-app-id", "fl-ov3n8r2w6k1d"};
// The push-notification SDK's application id: a UUID.
inline constexpr platform::Setting pingwellAppIdSetting{"pingwell-app-id", "6f1d2c84-93a7-4b5e-8c20-d71e5fa4b963"};
