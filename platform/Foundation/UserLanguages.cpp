/*
 * Builds the user's language list afresh from the process environment on each call, with LANGUAGE
 * ahead of the locale variables and duplicates left out.
 */
#include "Foundation/UserLanguages.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace platform::detail {
namespace {

// A variable that is unset looks the same as an empty one. The view points into the environment,
// so it must be used before the variable changes.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void addOnce(std::vector<std::string>& names, std::string name) {
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

}  // namespace

std::string localeNameWithoutCodeset(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX") return "en_US";
    return std::string(name);
}

std::vector<std::string> userLocaleNames() {
    std::vector<std::string> names;
    std::string_view languages = environment("LANGUAGE");
    while (!languages.empty()) {
        // Without a colon the substr below takes the whole rest. An empty entry, as in "de::fr",
        // is dropped by addOnce.
        const auto colon = languages.find(':');
        addOnce(names, localeNameWithoutCodeset(languages.substr(0, colon)));
        languages = colon == std::string_view::npos ? std::string_view() : languages.substr(colon + 1);
    }
    // A variable set to an empty text is passed over, so the next one still gets its turn.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto locale = environment(variable); !locale.empty()) {
            addOnce(names, localeNameWithoutCodeset(locale));
            break;
        }
    }
    if (names.empty()) names.emplace_back("en_US");
    return names;
}

}  // namespace platform::detail
