/*
 * Turns a six-digit hexadecimal text into an opaque colour. The text is trimmed and put in upper
 * case, loses one leading '#', and is read as a number whose three bytes become red, green and
 * blue.
 */
#include "Common/Views/Extensions/UIColorHex.h"

#include <cctype>
#include <cstdint>
#include <string>

namespace {
bool isBlank(char character) { return std::isspace(static_cast<unsigned char>(character)) != 0; }

std::string trimmedUppercase(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    std::string upper(text);
    // The cast matters because toupper is undefined for negative char values.
    for (auto& character : upper) character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    return upper;
}

int hexDigit(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    return -1;
}

// Reads an upper-case text as the platform's hexadecimal scanner does: leading white space skipped, an optional "0X",
// then hexadecimal digits up to the first other character. Nothing readable gives 0.
std::uint64_t scanHex(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    // "0x12AB" has six characters too; it reads as 0x12AB, so red is 0, green 18 / 255 and blue
    // 171 / 255.
    if (text.starts_with("0X")) text.remove_prefix(2);
    std::uint64_t value = 0;
    for (const char character : text) {
        const int digit = hexDigit(character);
        // Keeps what was read so far: "12G456" gives 0x12.
        if (digit < 0) break;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    return value;
}

double component(std::uint64_t value, int shift) { return static_cast<double>((value >> shift) & 0xFF) / 255.0; }
}  // namespace

UIColor colorWithHex(std::string_view hex) {
    auto text = trimmedUppercase(hex);
    if (!text.empty() && text.front() == '#') text.erase(0, 1);
    // The length is checked after the '#' is gone; any other length gives this fixed colour.
    if (text.size() != 6) return {50.0, 50.0, 50.0, 1};
    const auto value = scanHex(text);
    // "#dc87f0" gives the bytes 220, 135 and 240, each divided by 255.
    return {component(value, 16), component(value, 8), component(value, 0), 1};
}
