/*
 * Looks up query parameters and headers by walking the recorded pairs in order, where a name may
 * occur more than once; query names must match exactly, header names in any letter case.
 */
#include "standin/RecordedRequest.h"

#include <algorithm>
#include <cctype>

namespace standin {

namespace {
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // Given both ends, std::equal also compares lengths, so a mere prefix does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
}  // namespace

std::optional<std::string> RecordedRequest::queryValue(std::string_view name) const {
    for (const auto &[key, value] : query) {
        if (key == name) return value;
    }
    return std::nullopt;
}

std::vector<std::string> RecordedRequest::headerValues(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto &[key, value] : headers) {
        if (equalIgnoringCase(key, name)) values.push_back(value);
    }
    return values;
}

}  // namespace standin
