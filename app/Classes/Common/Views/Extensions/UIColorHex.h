#pragma once

#include <string_view>

#include "UIKit/UIColor.h"

// A palette colour from a six-digit hexadecimal text such as "DC87F0": white space around it and one leading "#"
// are ignored. Any other length gives the fixed fallback colour, whose components are the raw value 50. Never fails.
UIColor colorWithHex(std::string_view hex);
