/*
 * Measures text by building the same layout object the renderer uses and reading its size. Plain
 * strings are wrapped as attributed strings without attributes, so both kinds of text take one
 * path through layout; size then rounds the result up to whole points.
 */
#include "UIKit/TextMeasure.h"

#include <cmath>
#include <variant>
#include <vector>

namespace platform {

namespace TextMeasure {

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so each code point counts
    // once: "é" as C3 A9 gives 1, while a separate combining accent adds 1 more.
    for (const unsigned char byte : text) count += (byte & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

namespace {
std::vector<platform::TextAttributes> textAttributes(const NSAttributedString& text) {
    std::vector<platform::TextAttributes> attributes;
    for (const auto& run : text.runs()) {
        platform::TextAttributes range;
        range.location = run.range.location;
        range.length = run.range.length;
        // Each run carries one key and gives at most one range. A value of another type than its
        // key calls for drops the run.
        if (run.key == NSKernAttributeName && std::holds_alternative<double>(run.value)) {
            range.kern = std::get<double>(run.value);
        } else if (run.key == NSFontAttributeName && std::holds_alternative<UIFont>(run.value)) {
            range.fontName = std::get<UIFont>(run.value).fontName();
            range.fontSize = std::get<UIFont>(run.value).pointSize();
        } else if (run.key == NSForegroundColorAttributeName && std::holds_alternative<UIColor>(run.value)) {
            range.color = std::get<UIColor>(run.value).cgColor();
        } else {
            continue;
        }
        attributes.push_back(std::move(range));
    }
    return attributes;
}
}  // namespace

platform::TextLayout layout(const NSAttributedString& text, const UIFont& font, platform::TextStyle style,
                            CGFloat width) {
    // The font argument replaces whatever font the caller's style named.
    style.fontName = font.fontName();
    style.fontSize = font.pointSize();
    return platform::TextLayout(text.string(), style, width, textAttributes(text));
}

CGSize size(std::string_view text, const UIFont& font, CGFloat width, std::size_t maximumLines) {
    platform::TextStyle style;
    style.maximumLines = maximumLines;
    return roundedUp(layout(NSAttributedString(std::string(text)), font, style, width).size());
}

CGSize roundedUp(CGSize size) {
    // A hair below a whole point is that point: sums of glyph advances are not exact.
    constexpr CGFloat tolerance = 1e-6;
    // A width of 20.0000004 becomes 20 rather than 21, while 20.3 still becomes 21.
    return {std::ceil(size.width - tolerance), std::ceil(size.height - tolerance)};
}

}  // namespace TextMeasure

}  // namespace platform
