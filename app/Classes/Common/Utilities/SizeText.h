#pragma once

#include <optional>
#include <string>

// The readable form of a size text as the server sends it (its digits read as bytes, "1 234" is 1234 bytes); none
// when the text is absent or has no digits.
std::optional<std::string> readableSizeOfText(const std::optional<std::string>& sizeText);
