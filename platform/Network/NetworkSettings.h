#pragma once

#include "Core/Settings.h"

namespace platform {

// A PEM file of certificate authorities trusted in addition to the system's (tests trust their own certificate
// with it). Empty: the system's authorities only.
inline constexpr Setting caFileSetting{"ca-file", ""};

// Whether requests may travel over plain HTTP: "on" allows it, anything else (the default "off") allows HTTPS only,
// redirections included. Addresses also come from replies, so one plain address there would otherwise expose the
// user's traffic; only test servers on loopback are plain, and their runs turn this on.
inline constexpr Setting plainHttpSetting{"plain-http", "off"};

}  // namespace platform
