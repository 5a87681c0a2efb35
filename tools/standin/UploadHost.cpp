/*
 * Reads the number out of an upload host name by cutting off port and domain and comparing the
 * rest as text.
 */
#include "standin/UploadHost.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace standin {

namespace {
std::string lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}
}  // namespace

std::optional<int> uploadHostNumber(std::string_view host, std::string_view domain) {
    const std::string name = lowercase(host.substr(0, host.rfind(':')));
    const std::string suffix = "." + lowercase(domain);
    // For the domain "localhost" the suffix has 10 characters, so names under 12 are refused: 's',
    // one digit and the suffix.
    if (name.size() <= suffix.size() + 1 || !name.ends_with(suffix) || name.front() != 's') return std::nullopt;
    const std::string number = name.substr(1, name.size() - suffix.size() - 1);
    for (int n = 1; n <= 10; ++n) {
        // Comparing text, not parsed values, refuses "01".
        if (number == std::to_string(n)) return n;
    }
    return std::nullopt;
}

}  // namespace standin
