/*
 * Works out where configuration, caches and pictures live: an explicit setting wins, then the XDG
 * variable or the desktop's user-dirs.dirs, then a folder under home. Nothing is remembered or
 * created here, so a call reads the settings and environment afresh, and the path it returns may
 * not exist yet.
 */
#include "Core/DataFolders.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "Core/Settings.h"

namespace platform {

namespace {
constexpr std::string_view applicationFolder = "orvelle";

std::filesystem::path home() {
    const char* value = std::getenv("HOME");
    // An unset and an empty HOME are treated alike, so the result is never an empty path that
    // would make the folders relative.
    return value && *value ? std::filesystem::path(value) : std::filesystem::temp_directory_path();
}

std::filesystem::path xdgFolder(const char* variable, std::string_view fallbackUnderHome) {
    const char* value = std::getenv(variable);
    // The base-directory rules ignore relative paths.
    if (value && *value == '/') return value;
    return home() / fallbackUnderHome;
}

std::filesystem::path settingOr(std::string_view name, std::filesystem::path fallback) {
    if (const auto value = Settings::shared().explicitValue(name)) return *value;
    return fallback;
}

// Reads XDG_PICTURES_DIR="$HOME/..." from user-dirs.dirs, the file the desktop keeps the user's folders in.
std::optional<std::filesystem::path> userPicturesFolder() {
    std::ifstream file(xdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(key) || !line.ends_with('"')) continue;
        // Cuts off the key and the closing quote: XDG_PICTURES_DIR="$HOME/Photos" leaves
        // $HOME/Photos, from which substr(6) below leaves Photos.
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.starts_with("$HOME/")) return home() / value.substr(6);
        if (value.starts_with('/')) return value;
    }
    return std::nullopt;
}
}  // namespace

namespace DataFolders {
std::filesystem::path config() {
    return settingOr("config-dir", xdgFolder("XDG_CONFIG_HOME", ".config") / applicationFolder);
}

std::filesystem::path cache() {
    return settingOr("cache-dir", xdgFolder("XDG_CACHE_HOME", ".cache") / applicationFolder);
}

std::filesystem::path pictures() {
    // The fallback is worked out before settingOr runs, so user-dirs.dirs is read even when the
    // setting is given.
    return settingOr("pictures-dir", userPicturesFolder().value_or(home() / "Pictures"));
}
}  // namespace DataFolders

}  // namespace platform
