#include "UIKit/UIFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <mutex>
#include <set>

namespace {
const std::set<std::string, std::less<>> systemFontNames = {"System-Regular", "System-Medium", "System-Semibold",
                                                            "System-Bold"};

struct Registry {
    std::mutex mutex;
    std::set<std::string, std::less<>> names;
};

Registry& registry() {
    static Registry shared;
    return shared;
}

// Reads the PostScript names of every face in a font file with FreeType.
std::vector<std::string> postScriptNames(const std::filesystem::path& file) {
    std::vector<std::string> names;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return names;
    FT_Long faceCount = 1;
    for (FT_Long index = 0; index < faceCount; ++index) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), index, &face) != 0) break;
        faceCount = face->num_faces;
        if (const char* name = FT_Get_Postscript_Name(face)) names.emplace_back(name);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return names;
}
}  // namespace

std::optional<UIFont> UIFont::named(std::string_view name, CGFloat size) {
    if (systemFontNames.contains(name)) return UIFont(std::string(name), size);
    auto& shared = registry();
    std::lock_guard lock(shared.mutex);
    if (!shared.names.contains(name)) return std::nullopt;
    return UIFont(std::string(name), size);
}

UIFont UIFont::systemFont(CGFloat size, Weight weight) {
    switch (weight) {
        case Weight::regular: return {"System-Regular", size};
        case Weight::medium: return {"System-Medium", size};
        case Weight::semibold: return {"System-Semibold", size};
        case Weight::bold: return {"System-Bold", size};
    }
    return {"System-Regular", size};
}

std::vector<std::string> UIFont::registerFont(const std::filesystem::path& file) {
    auto names = postScriptNames(file);
    auto& shared = registry();
    std::lock_guard lock(shared.mutex);
    shared.names.insert(names.begin(), names.end());
    return names;
}

std::vector<std::string> UIFont::availableFontNames() {
    auto& shared = registry();
    std::lock_guard lock(shared.mutex);
    std::vector<std::string> names(systemFontNames.begin(), systemFontNames.end());
    names.insert(names.end(), shared.names.begin(), shared.names.end());
    std::sort(names.begin(), names.end());
    return names;
}
