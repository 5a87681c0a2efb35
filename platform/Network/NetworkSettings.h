#pragma once

#include "Core/Settings.h"

// A PEM file of certificate authorities trusted in addition to the system's (tests trust their own certificate
// with it). Empty: the system's authorities only.
inline constexpr platform::Setting caFileSetting{"ca-file", ""};
