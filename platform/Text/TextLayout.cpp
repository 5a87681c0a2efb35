/*
 * Turns a string, a style and attributed ranges into a Pango layout, then measures and draws it.
 * The constructor does the setup: it resolves font names through FontLibrary, converts code point
 * ranges to Pango's byte ranges and points to Pango units. The measuring methods convert the
 * results back to points. Each use of the layout takes the shared engine's lock, which is not
 * recursive, so none of these public calls may be made while holding it.
 */
#include "Text/TextLayout.h"

#include <algorithm>
#include <utility>

#include "Text/FontLibrary.h"
#include "Text/TextEngine.h"

namespace platform {

namespace {
// Adding a half before the cut rounds a non-negative length to the nearest unit: 0.7 points is
// 716.8 units and gives 717.
int pangoUnits(CGFloat points) { return static_cast<int>(points * PANGO_SCALE + 0.5); }
CGFloat points(int units) { return static_cast<CGFloat>(units) / PANGO_SCALE; }
CGRect rectInPoints(const PangoRectangle& rect) {
    return {points(rect.x), points(rect.y), points(rect.width), points(rect.height)};
}

// The caller frees the result. An unknown name falls back to the system family, upright at weight
// 400.
PangoFontDescription* fontDescription(std::string_view name, CGFloat size) {
    const FontFace face = FontLibrary::face(name).value_or(FontFace{FontLibrary::systemFamily});
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, face.family.c_str());
    pango_font_description_set_weight(description, static_cast<PangoWeight>(face.weight));
    pango_font_description_set_style(description, face.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // An absolute size is not scaled by the font map's resolution, so a size of 17 means 17 layout
    // units.
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    return description;
}

// Byte offset of the code point at `index` (the text's size past the end).
std::size_t byteOffset(std::string_view text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. In "éa"
        // (bytes C3 A9 61), index 1 gives offset 2.
        if ((static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) continue;
        if (seen++ == index) return offset;
    }
    return text.size();
}

// Maps 0 to 1 onto Pango's 16-bit range, rounded: 0.5 gives 32768. Clamping keeps values outside
// that range from wrapping round.
guint16 channel(double component) { return static_cast<guint16>(std::clamp(component, 0.0, 1.0) * 65535 + 0.5); }

// Takes byte offsets, with `end` exclusive. The list takes ownership of the attribute, so callers
// don't free it.
void insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t start, std::size_t end) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

PangoAttrList* attributeList(std::string_view text, const TextStyle& style,
                             const std::vector<TextAttributes>& attributes) {
    PangoAttrList* list = pango_attr_list_new();
    for (const auto& range : attributes) {
        const std::size_t start = byteOffset(text, range.location);
        const std::size_t end = byteOffset(text, range.location + range.length);
        // Skips empty ranges and those starting past the end. A range that runs over is cut:
        // location 2, length 5 in "abc" covers bytes 2 to 3.
        if (start >= end) continue;
        // A font description carries family and size together, so the one left unset is filled in
        // from the style. The attribute copies the description, which is why it is freed here.
        if (range.fontName || range.fontSize) {
            PangoFontDescription* description = fontDescription(range.fontName.value_or(style.fontName),
                                                                range.fontSize.value_or(style.fontSize));
            insert(list, pango_attr_font_desc_new(description), start, end);
            pango_font_description_free(description);
        }
        if (range.color) {
            insert(list, pango_attr_foreground_new(channel(range.color->red), channel(range.color->green),
                                                   channel(range.color->blue)),
                   start, end);
            // Pango's foreground colour has no alpha, so opacity needs an attribute of its own.
            insert(list, pango_attr_foreground_alpha_new(channel(range.color->alpha)), start, end);
        }
        if (range.kern) insert(list, pango_attr_letter_spacing_new(pangoUnits(*range.kern)), start, end);
    }
    return list;
}

PangoAlignment pangoAlignment(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::center: return PANGO_ALIGN_CENTER;
        case TextAlignment::right: return PANGO_ALIGN_RIGHT;
        case TextAlignment::left:
        // Justifying is a separate switch, set in the constructor; left is where lines that aren't
        // stretched stand.
        case TextAlignment::justified: return PANGO_ALIGN_LEFT;
    }
    return PANGO_ALIGN_LEFT;
}
}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, CGFloat width,
                       const std::vector<TextAttributes>& attributes)
    : color_(style.color) {
    auto& engine = detail::TextEngine::shared();
    // Held to the end of the constructor, because the layout is made in the engine's shared
    // context.
    const auto lock = engine.lock();
    layout_ = pango_layout_new(engine.context());
    pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
    PangoFontDescription* description = fontDescription(style.fontName, style.fontSize);
    pango_layout_set_font_description(layout_, description);
    pango_font_description_free(description);
    PangoAttrList* list = attributeList(text, style, attributes);
    pango_layout_set_attributes(layout_, list);
    // The layout holds its own reference to the list.
    pango_attr_list_unref(list);
    pango_layout_set_alignment(layout_, pangoAlignment(style.alignment));
    pango_layout_set_justify(layout_, style.alignment == TextAlignment::justified);
    if (width > 0) {
        pango_layout_set_width(layout_, pangoUnits(width));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    }
    if (style.maximumLines > 0) {
        // Pango reads a negative height as a number of lines, so a maximum of 2 is passed as -2.
        // The limit works only with ellipsizing on.
        pango_layout_set_height(layout_, -static_cast<int>(style.maximumLines));
        pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_END);
    }
}

TextLayout::~TextLayout() {
    // A moved-from object has no layout and needs no lock.
    if (!layout_) return;
    const auto lock = detail::TextEngine::shared().lock();
    g_object_unref(layout_);
}

TextLayout::TextLayout(TextLayout&& other) noexcept
    : layout_(std::exchange(other.layout_, nullptr)), color_(other.color_) {}

// The old layout goes to `other`, whose destructor releases it. Only pointers change hands, so no
// lock is needed.
TextLayout& TextLayout::operator=(TextLayout&& other) noexcept {
    std::swap(layout_, other.layout_);
    std::swap(color_, other.color_);
    return *this;
}

CGSize TextLayout::size() const {
    // Pango computes lines lazily, so even a const query can change the layout and needs the lock.
    const auto lock = detail::TextEngine::shared().lock();
    PangoRectangle logical;
    // The logical rectangle counts spaces and the full line height, which the ink rectangle leaves
    // out.
    pango_layout_get_extents(layout_, nullptr, &logical);
    return {points(logical.width), points(logical.height)};
}

std::size_t TextLayout::lineCount() const {
    const auto lock = detail::TextEngine::shared().lock();
    return static_cast<std::size_t>(pango_layout_get_line_count(layout_));
}

CGRect TextLayout::inkBounds() const {
    const auto lock = detail::TextEngine::shared().lock();
    PangoRectangle ink;
    pango_layout_get_extents(layout_, &ink, nullptr);
    return rectInPoints(ink);
}

// `offset` counts bytes, unlike the code points of TextAttributes. The strong caret is the one for
// text in the layout's base direction.
CGRect TextLayout::caretRect(std::size_t offset) const {
    const auto lock = detail::TextEngine::shared().lock();
    PangoRectangle strong;
    pango_layout_get_cursor_pos(layout_, static_cast<int>(offset), &strong, nullptr);
    return rectInPoints(strong);
}

void TextLayout::draw(_cairo* cairo) const {
    const auto lock = detail::TextEngine::shared().lock();
    // Glyphs without a foreground attribute are drawn with cairo's current source.
    cairo_set_source_rgba(cairo, color_.red, color_.green, color_.blue, color_.alpha);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_show_layout(cairo, layout_);
}

CGFloat lineHeight(std::string_view fontName, CGFloat fontSize) {
    // An empty text still has one line, and its logical height is the font's line height.
    return TextLayout("", TextStyle{std::string(fontName), fontSize}, 0).size().height;
}

}  // namespace platform
