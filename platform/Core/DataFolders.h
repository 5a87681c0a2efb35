#pragma once

#include <filesystem>

namespace platform {

// The folders the platform keeps its data in, after the XDG base-directory rules. Each can be moved by a setting
// ("config-dir", "cache-dir", "pictures-dir"), which is how tests keep every run in a folder of its own.
namespace DataFolders {
// Persisted preferences: $XDG_CONFIG_HOME/orvelle, else ~/.config/orvelle.
std::filesystem::path config();
// Caches that may be deleted at any time: $XDG_CACHE_HOME/orvelle, else ~/.cache/orvelle.
std::filesystem::path cache();
// The user's pictures: XDG_PICTURES_DIR from ~/.config/user-dirs.dirs, else ~/Pictures.
std::filesystem::path pictures();
}  // namespace DataFolders

}  // namespace platform
