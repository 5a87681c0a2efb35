#pragma once

#include <optional>
#include <string>
#include <string_view>

// Which items a picker offers.
class PHPickerFilter {
public:
    // Images only.
    static PHPickerFilter images();

    bool admits(std::string_view typeIdentifier) const;

private:
    explicit PHPickerFilter(std::string conformingTo) : conformingTo_(std::move(conformingTo)) {}
    std::string conformingTo_;
};

// How a picker is set up: the most items the user may pick (0 for any number; the platform's default is 1) and
// the filter (none offers every file).
struct PHPickerConfiguration {
    int selectionLimit = 1;
    std::optional<PHPickerFilter> filter;
};
