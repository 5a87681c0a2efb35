#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "Core/Settings.h"
#include "TestSupport/ScratchFolder.h"

namespace harness {

// The app's resource bundle with some files missing or replaced, while it lives: a folder of links to the bundle's
// files in which the named files (paths inside the bundle) are left out (no content) or hold the given bytes.
class AlteredResources {
public:
    explicit AlteredResources(const std::map<std::string, std::optional<std::string>>& changes)
        : original_(bundleFolder()) {
        const auto root = folder_.root() / "Resources";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(original_)) {
            if (entry.is_directory()) continue;
            const auto inside = std::filesystem::relative(entry.path(), original_);
            if (changes.contains(inside.generic_string())) continue;
            std::filesystem::create_directories(root / inside.parent_path());
            std::filesystem::create_symlink(entry.path(), root / inside);
        }
        for (const auto& [inside, content] : changes) {
            if (!content) continue;
            std::filesystem::create_directories((root / inside).parent_path());
            std::ofstream(root / inside, std::ios::binary) << *content;
        }
        platform::Settings::shared().override("resources-dir", root.string());
    }
    ~AlteredResources() { platform::Settings::shared().override("resources-dir", original_.string()); }
    AlteredResources(const AlteredResources&) = delete;
    AlteredResources& operator=(const AlteredResources&) = delete;

private:
    static std::filesystem::path bundleFolder() {
        return *platform::Settings::shared().explicitValue("resources-dir");
    }

    std::filesystem::path original_;
    test_support::ScratchFolder folder_;
};

}  // namespace harness
