/*
 * Resolves a setting by name through two maps, one filled from the command line and one by code,
 * before it turns to the environment. One mutex guards both maps, so lookups and changes may come
 * from different threads. A lookup sees flags only once parseArguments has run, so parsing belongs
 * before the first reads.
 */
#include "Core/Settings.h"

#include <cctype>
#include <cstdlib>

#include "Core/FatalError.h"

namespace platform {

Settings& Settings::shared() {
    static Settings settings;
    return settings;
}

std::vector<std::string> Settings::parseArguments(int argc, const char* const* argv) {
    std::vector<std::string> rest;
    std::lock_guard lock(mutex_);
    for (int index = 1; index < argc; ++index) {
        std::string_view argument = argv[index];
        // A bare "--" has no name to store, so it is handed back like a plain argument.
        if (!argument.starts_with("--") || argument.size() == 2) {
            rest.emplace_back(argument);
            continue;
        }
        argument.remove_prefix(2);
        if (const auto equals = argument.find('='); equals != std::string_view::npos) {
            flags_[std::string(argument.substr(0, equals))] = std::string(argument.substr(equals + 1));
        } else if (index + 1 < argc) {
            // The next argument is taken whatever it looks like: "--a --b" sets a to "--b". The
            // increment keeps the loop from visiting it again.
            flags_[std::string(argument)] = argv[++index];
        } else {
            // Uses argv because `argument` has already lost its dashes.
            rest.emplace_back(argv[index]);
        }
    }
    return rest;
}

std::optional<std::string> Settings::explicitValue(std::string_view name) const {
    {
        std::lock_guard lock(mutex_);
        if (const auto found = overrides_.find(name); found != overrides_.end()) return found->second;
        if (const auto found = flags_.find(name); found != flags_.end()) return found->second;
    }
    // A variable that is set but empty still counts as a value and hides the default.
    if (const char* environment = std::getenv(environmentName(name).c_str())) return std::string(environment);
    return std::nullopt;
}

std::string Settings::value(const Setting& setting) const {
    return explicitValue(setting.name).value_or(std::string(setting.defaultValue));
}

double Settings::number(const Setting& setting) const {
    const auto text = value(setting);
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "1.5s" stops strtod at the s and is refused. Empty text
    // needs its own test, since there the end pointer equals the start and would pass as 0.
    if (text.empty() || end != text.c_str() + text.size()) {
        fatalError("Setting '" + std::string(setting.name) + "' is not a number: '" + text + "'");
    }
    return number;
}

void Settings::override(std::string_view name, std::string value) {
    std::lock_guard lock(mutex_);
    overrides_[std::string(name)] = std::move(value);
}

void Settings::removeOverride(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (const auto found = overrides_.find(name); found != overrides_.end()) overrides_.erase(found);
}

std::string Settings::environmentName(std::string_view settingName) {
    std::string name = "ORVELLE_";
    for (const char character : settingName) {
        const bool separator = character == '-' || character == '.';
        // toupper is undefined for negative values, which a plain char may hold, hence the cast to
        // unsigned char.
        name += separator ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    }
    return name;
}

}  // namespace platform
