#pragma once

#include <string>
#include <string_view>

#include "Foundation/UserDefaults.h"

namespace platform::detail {

// The text of the defaults file: a JSON object from key to {"type": ..., "value": ...}, the type one of "bool",
// "integer", "double", "text" and "date" (nanoseconds since 1970), so that every value reads back with its own type.
std::string encodeDefaults(const UserDefaults::Dictionary& values);

// The values of a defaults file; throws std::runtime_error naming what is wrong.
UserDefaults::Dictionary decodeDefaults(std::string_view text);

}  // namespace platform::detail
