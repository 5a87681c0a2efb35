#include "UIKit/TextMeasure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace TextMeasure {

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const unsigned char byte : text) count += (byte & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

CGFloat characterWidth(const UIFont& font) { return font.pointSize() / 2; }

namespace {
std::vector<std::size_t> paragraphLengths(std::string_view text) {
    std::vector<std::size_t> lengths;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
        lengths.push_back(characterCount(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lengths;
}

std::size_t charactersPerLine(const UIFont& font, CGFloat width) {
    if (width <= 0) return 0;
    return std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(width / characterWidth(font))));
}
}  // namespace

std::size_t lineCount(std::string_view text, const UIFont& font, CGFloat width) {
    const auto perLine = charactersPerLine(font, width);
    std::size_t lines = 0;
    for (const auto length : paragraphLengths(text)) {
        lines += perLine == 0 ? 1 : std::max<std::size_t>(1, (length + perLine - 1) / perLine);
    }
    return lines;
}

CGSize size(std::string_view text, const UIFont& font, CGFloat width, std::size_t maximumLines) {
    std::size_t lines = lineCount(text, font, width);
    if (maximumLines > 0) lines = std::min(lines, maximumLines);
    std::size_t longest = 0;
    for (const auto length : paragraphLengths(text)) longest = std::max(longest, length);
    CGFloat textWidth = static_cast<CGFloat>(longest) * characterWidth(font);
    if (width > 0) textWidth = std::min(textWidth, width);
    return {textWidth, static_cast<CGFloat>(lines) * font.lineHeight()};
}

}  // namespace TextMeasure

}  // namespace platform
