#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QuartzCore/CGColor.h"
#include "QuartzCore/CGGeometry.h"

struct _cairo;
struct _PangoLayout;

namespace platform {

enum class TextAlignment { left, center, right, justified };

// Attributes over a range of the text, counted in code points; what a range leaves unset comes from the style.
struct TextAttributes {
    std::size_t location = 0;
    std::size_t length = 0;
    std::optional<std::string> fontName;
    std::optional<CGFloat> fontSize;
    std::optional<CGColor> color;
    // Room added between neighbouring characters, in points.
    std::optional<CGFloat> kern;
};

struct TextStyle {
    std::string fontName = "System-Regular";
    CGFloat fontSize = 17;
    CGColor color{0, 0, 0, 1};
    TextAlignment alignment = TextAlignment::left;
    // 0: as many lines as the text needs. Otherwise the text is cut at the end of the last line, with an ellipsis.
    std::size_t maximumLines = 0;
};

// A text set in lines by Pango, in points: what layout measures is what draws. Lines break at line breaks and, when
// there is a width, between words (inside a word too long for a line). Thread-safe; not copyable.
class TextLayout {
public:
    // `width` <= 0: no width, lines break only at line breaks. Fonts are PostScript names of the FontLibrary; an
    // unknown name sets the text in the system font.
    TextLayout(std::string_view text, const TextStyle& style, CGFloat width,
               const std::vector<TextAttributes>& attributes = {});
    ~TextLayout();
    TextLayout(TextLayout&& other) noexcept;
    TextLayout& operator=(TextLayout&& other) noexcept;
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // The room the lines take (an empty text takes one line), unrounded; with a width, the lines' own width.
    CGSize size() const;
    std::size_t lineCount() const;
    // The box of the ink drawn, relative to the layout's top-left corner; empty for a text without ink.
    CGRect inkBounds() const;
    // The caret before the byte at `offset` (the text's size: after the last character), as tall as its line.
    CGRect caretRect(std::size_t offset) const;
    // Draws the text with its top-left corner at the user-space origin; text without a colour of its own takes the
    // style's.
    void draw(_cairo* cairo) const;

private:
    _PangoLayout* layout_ = nullptr;
    CGColor color_;
};

// The height of one line of text in a font: its ascent and descent.
CGFloat lineHeight(std::string_view fontName, CGFloat fontSize);

}  // namespace platform
