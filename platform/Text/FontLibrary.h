#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One face of a font as text layout selects it: its family, its weight on the OpenType scale (400 regular, 600
// semibold, 700 bold) and its slant.
struct FontFace {
    std::string family;
    int weight = 400;
    bool italic = false;
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

// The fonts text can be set in, by PostScript name: the system faces "System-Regular", "System-Medium",
// "System-Semibold" and "System-Bold" (the Inter family stands in for the phone's system font), and the faces of the
// font files registered here, which text layout then finds as application fonts. Thread-safe.
namespace FontLibrary {
inline constexpr const char* systemFamily = "Inter";

// Registers every face of a TrueType or OpenType file (a collection too) under its PostScript name and gives the
// names (empty when the file holds no readable face). HarfBuzz shapes only sfnt files: WOFF files are read for their
// names but draw in a fallback font, so bundles carry their fonts as TrueType.
std::vector<std::string> registerFile(const std::filesystem::path& file);
// Makes `alias` a further name of the face registered as `name`; false when no face has that name.
bool registerAlias(std::string alias, std::string_view name);
std::optional<FontFace> face(std::string_view name);
// Every name a face can be found by, the system faces' included, sorted.
std::vector<std::string> names();
// Reads the system's font configuration and caches now rather than at the first text or registration, which wait for
// it: a program calls it on a thread of its own at start, while it has other work to wait for.
void loadSystemFonts();
}  // namespace FontLibrary

}  // namespace platform
