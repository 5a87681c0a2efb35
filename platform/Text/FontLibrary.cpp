/*
 * Keeps a process-wide map from font names to faces and feeds font files to the text engine.
 * Registering a file reads its faces through fontconfig, hands the file to the engine so that
 * Pango can find it, and then records the names; lookups and aliases work on the map alone. The
 * map has its own mutex. Text layout takes the engine's lock first and this mutex inside it, so
 * code here must not ask for the engine's lock while holding the mutex.
 */
#include "Text/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "Text/TextEngine.h"

namespace platform::FontLibrary {

namespace {
struct Registry {
    std::mutex mutex;
    // The transparent comparator lets find() take a string_view without building a std::string.
    std::map<std::string, FontFace, std::less<>> faces{
        {"System-Regular", {systemFamily, 400}},
        {"System-Medium", {systemFamily, 500}},
        {"System-Semibold", {systemFamily, 600}},
        {"System-Bold", {systemFamily, 700}},
    };
};

Registry& registry() {
    static Registry shared;
    return shared;
}

struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// The PostScript name and face of every face in the file, as fontconfig reads them with FreeType.
std::vector<std::pair<std::string, FontFace>> facesIn(const std::filesystem::path& file) {
    std::vector<std::pair<std::string, FontFace>> faces;
    const std::unique_ptr<FcFontSet, FontSetDeleter> set(FcFontSetCreate());
    int count = 0;
    // An id of -1 asks for the whole file, so a collection adds a pattern for each of its faces.
    FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(file.c_str()), -1, nullptr, &count, set.get());
    for (int index = 0; index < set->nfont; ++index) {
        FcPattern* pattern = set->fonts[index];
        FcChar8* name = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetString(pattern, FC_POSTSCRIPT_NAME, 0, &name) != FcResultMatch ||
            FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch) {
            continue;
        }
        // The defaults stay when the pattern has no such value. FcWeightToOpenType then changes
        // scales: fontconfig's regular 80 becomes 400, its bold 200 becomes 700.
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(pattern, FC_SLANT, 0, &slant);
        faces.emplace_back(reinterpret_cast<const char*>(name),
                           FontFace{reinterpret_cast<const char*>(family), FcWeightToOpenType(weight),
                                    slant != FC_SLANT_ROMAN});
    }
    return faces;
}
}  // namespace

std::vector<std::string> registerFile(const std::filesystem::path& file) {
    const auto faces = facesIn(file);
    std::vector<std::string> names;
    if (faces.empty()) return names;
    {
        // This block ends the engine's lock before the map's mutex is taken.
        auto& engine = detail::TextEngine::shared();
        const auto lock = engine.lock();
        engine.addApplicationFont(file);
    }
    auto& shared = registry();
    std::lock_guard lock(shared.mutex);
    for (const auto& [name, face] : faces) {
        // Within one file the first face of a name wins; a name known from an earlier registration
        // is replaced.
        if (std::find(names.begin(), names.end(), name) != names.end()) continue;
        shared.faces.insert_or_assign(name, face);
        names.push_back(name);
    }
    return names;
}

bool registerAlias(std::string alias, std::string_view name) {
    auto& shared = registry();
    std::lock_guard lock(shared.mutex);
    const auto found = shared.faces.find(name);
    if (found == shared.faces.end()) return false;
    // The alias gets its own copy, so registering `name` anew later leaves the alias on the old
    // face.
    const FontFace face = found->second;
    shared.faces.insert_or_assign(std::move(alias), face);
    return true;
}

std::optional<FontFace> face(std::string_view name) {
    auto& shared = registry();
    std::lock_guard lock(shared.mutex);
    const auto found = shared.faces.find(name);
    if (found == shared.faces.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> names() {
    auto& shared = registry();
    std::lock_guard lock(shared.mutex);
    std::vector<std::string> all;
    for (const auto& entry : shared.faces) all.push_back(entry.first);
    return all;
}

// Constructing the shared engine does the loading; a thread that needs the engine meanwhile waits
// for that construction.
void loadSystemFonts() { detail::TextEngine::shared(); }

}  // namespace platform::FontLibrary
