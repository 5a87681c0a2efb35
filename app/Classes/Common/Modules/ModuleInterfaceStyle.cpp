/*
 * Looks a module name up in a short fixed table by exact, case-sensitive comparison, so "Settings"
 * gives dark while "settings" gives no style.
 */
#include "Common/Modules/ModuleInterfaceStyle.h"

#include <array>
#include <utility>

std::optional<UIUserInterfaceStyle> moduleInterfaceStyle(std::string_view moduleName) {
    // The count has to match the rows: one row too many does not compile, one too few leaves an
    // entry that an empty name would match.
    static constexpr std::array<std::pair<std::string_view, UIUserInterfaceStyle>, 8> styles = {{
        {"Settings", UIUserInterfaceStyle::dark},
        {"GenerationTime", UIUserInterfaceStyle::dark},
        {"UploadPhotos", UIUserInterfaceStyle::light},
        {"UploadingPhotos", UIUserInterfaceStyle::light},
        {"UploadSettings", UIUserInterfaceStyle::light},
        {"UploadSettingsStyles", UIUserInterfaceStyle::light},
        {"CreateNewWallpapers", UIUserInterfaceStyle::light},
        {"AnimatedBenefits", UIUserInterfaceStyle::light},
    }};
    for (const auto& [name, style] : styles) {
        if (name == moduleName) return style;
    }
    return std::nullopt;
}
