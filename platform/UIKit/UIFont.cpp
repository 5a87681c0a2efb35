/*
 * Forwards font lookup, registration and line metrics to the platform's font library and text
 * engine, which work from the name and size a UIFont holds.
 */
#include "UIKit/UIFont.h"

#include "Text/FontLibrary.h"
#include "Text/TextLayout.h"

std::optional<UIFont> UIFont::named(std::string_view name, CGFloat size) {
    // The face is looked up just to prove the name exists; the font keeps the name, not the face.
    if (!platform::FontLibrary::face(name)) return std::nullopt;
    return UIFont(std::string(name), size);
}

UIFont UIFont::systemFont(CGFloat size, Weight weight) {
    switch (weight) {
        case Weight::regular: return {"System-Regular", size};
        case Weight::medium: return {"System-Medium", size};
        case Weight::semibold: return {"System-Semibold", size};
        case Weight::bold: return {"System-Bold", size};
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return {"System-Regular", size};
}

std::vector<std::string> UIFont::registerFont(const std::filesystem::path& file) {
    return platform::FontLibrary::registerFile(file);
}

bool UIFont::registerFontAlias(std::string alias, std::string_view name) {
    return platform::FontLibrary::registerAlias(std::move(alias), name);
}

std::vector<std::string> UIFont::availableFontNames() { return platform::FontLibrary::names(); }

CGFloat UIFont::lineHeight() const { return platform::lineHeight(name_, size_); }
