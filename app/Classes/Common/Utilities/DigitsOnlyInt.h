#pragma once

#include <optional>
#include <string_view>

// The number written by the decimal digits of `text`, everything else dropped: "1 234 567" and "1,234,567 bytes"
// both give 1234567, "12.5" gives 125. None when there is no digit, when the number does not fit an Int, or when a
// digit of another script (which the platform counts as a decimal digit) is among them.
std::optional<long> digitsOnlyInt(std::string_view text);
