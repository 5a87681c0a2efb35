#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Settings.h"

namespace test_support {

// Settings overridden in code while it lives; the overrides are removed at the end.
class SettingOverrides {
public:
    explicit SettingOverrides(const std::vector<std::pair<std::string_view, std::string>>& values) {
        for (const auto& [name, value] : values) {
            platform::Settings::shared().override(name, value);
            names_.emplace_back(name);
        }
    }
    ~SettingOverrides() {
        for (const auto& name : names_) platform::Settings::shared().removeOverride(name);
    }
    SettingOverrides(const SettingOverrides&) = delete;
    SettingOverrides& operator=(const SettingOverrides&) = delete;

private:
    std::vector<std::string> names_;
};

}  // namespace test_support
