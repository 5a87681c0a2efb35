#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One configurable value: its name and the production default. Owners declare their settings as constants, so each
// default is written in exactly one place.
struct Setting {
    std::string_view name;
    std::string_view defaultValue;
};

// Where a setting's value comes from, strongest first: an override made in code (tests), a command-line flag
// "--name=value" or "--name value", the environment variable ORVELLE_NAME (upper case, '-' and '.' as '_'), and last
// the setting's default.
class Settings {
public:
    static Settings& shared();

    // Takes every "--name=value" and "--name value" pair out of the arguments; returns the arguments left over.
    std::vector<std::string> parseArguments(int argc, const char* const* argv);

    std::string value(const Setting& setting) const;
    // The value when it was given by a flag, the environment or an override; none when only the default applies.
    std::optional<std::string> explicitValue(std::string_view name) const;
    double number(const Setting& setting) const;

    void override(std::string_view name, std::string value);
    void removeOverride(std::string_view name);

    static std::string environmentName(std::string_view settingName);

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> flags_;
    std::map<std::string, std::string, std::less<>> overrides_;
};

}  // namespace platform
