/*
 * Splits the text at whatever is not a digit, joins the pieces and parses the result. A minus sign
 * is dropped like any other character, so "-5" gives 5.
 */
#include "Common/Utilities/DigitsOnlyInt.h"

#include <charconv>
#include <string>

#include "Foundation/CharacterSet.h"

std::optional<long> digitsOnlyInt(std::string_view text) {
    std::string digits;
    for (const auto& piece : components(text, CharacterSet::decimalDigits().inverted())) digits += piece;
    long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing stops at a digit outside 0 to 9, leaving end short of the buffer's end; a number too
    // large for long sets error instead.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}
