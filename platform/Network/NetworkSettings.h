#pragma once

#include "Core/Settings.h"

namespace platform {

// A PEM file of certificate authorities trusted in addition to the system's (tests trust their own certificate
// with it). Empty: the system's authorities only.
inline constexpr Setting caFileSetting{"ca-file", ""};

}  // namespace platform
