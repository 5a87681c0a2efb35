#include "Text/TextEngine.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include "Core/FatalError.h"

namespace platform::detail {

TextEngine& TextEngine::shared() {
    // Lives as long as the process: layouts may still be measured while static objects are destroyed.
    static auto* engine = new TextEngine();
    return *engine;
}

TextEngine::TextEngine() {
    // The process's own configuration, loaded once: Pango's font map loads it on a thread of its own and waits for
    // that thread at its first use, so a second, private configuration would parse the system's files twice.
    if (!FcInit()) fatalError("Text engine: fontconfig has no configuration");
    FcConfig* config = FcConfigReference(nullptr);
    fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!fontMap_) fatalError("Text engine: Pango has no FreeType font map");
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config);
    FcConfigDestroy(config);
    context_ = pango_font_map_create_context(fontMap_);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_, FALSE);
}

void TextEngine::addApplicationFont(const std::filesystem::path& file) {
    auto* fcMap = PANGO_FC_FONT_MAP(fontMap_);
    FcConfigAppFontAddFile(pango_fc_font_map_get_config(fcMap), reinterpret_cast<const FcChar8*>(file.c_str()));
    pango_fc_font_map_config_changed(fcMap);
    pango_context_changed(context_);
}

}  // namespace platform::detail
