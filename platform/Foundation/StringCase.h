#pragma once

#include <string>
#include <string_view>

// Case mapping of UTF-8 texts, as the platform's String.uppercased() does it: the full Unicode mapping, the same in
// every locale ("ß" becomes "SS").
struct StringCase {
    static std::string uppercased(std::string_view text);
};
