#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A set of Unicode code points, as a membership test.
class CharacterSet {
public:
    // Every code point of the Unicode category Nd (decimal digits of all scripts, not only 0 to 9).
    static CharacterSet decimalDigits();

    bool contains(char32_t codePoint) const { return contains_(codePoint); }
    CharacterSet inverted() const;

private:
    explicit CharacterSet(std::function<bool(char32_t)> contains) : contains_(std::move(contains)) {}
    std::function<bool(char32_t)> contains_;
};

// The pieces of a UTF-8 text between the code points of `separators` (empty pieces included, as the platform's
// components(separatedBy:) gives them). Bytes that are not valid UTF-8 count as separators.
std::vector<std::string> components(std::string_view text, const CharacterSet& separators);
