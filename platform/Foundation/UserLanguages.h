#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::detail {

// The languages the user asked for, most wanted first, as POSIX locale names without codeset or modifier ("de_DE",
// "fr"): the entries of the colon list LANGUAGE, then the locale of the first of LC_ALL, LC_MESSAGES and LANG that
// is set. The "C" and "POSIX" locales, and an environment that names no locale, stand for "en_US". Never empty.
std::vector<std::string> userLocaleNames();

// "de_DE.UTF-8@euro" -> "de_DE"; "C" and "POSIX" -> "en_US".
std::string localeNameWithoutCodeset(std::string_view name);

}  // namespace platform::detail
