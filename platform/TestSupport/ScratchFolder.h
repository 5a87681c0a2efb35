#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "TestSupport/SettingOverrides.h"

namespace test_support {

// A fresh folder of its own for one test (ctest runs many test processes at once), removed with everything in it at
// the end. Each setting named points at a subfolder of that name while the folder lives ("config-dir" ->
// <folder>/config-dir); the subfolders are not made.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::vector<std::string>& settings = {})
        : root_(makeFolder()), overrides_(subfolders(root_, settings)) {}
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path operator/(const std::string& name) const { return root_ / name; }

private:
    static std::filesystem::path makeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvelle-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        return pattern;
    }
    static std::vector<std::pair<std::string_view, std::string>> subfolders(const std::filesystem::path& root,
                                                                           const std::vector<std::string>& settings) {
        std::vector<std::pair<std::string_view, std::string>> values;
        for (const auto& name : settings) values.emplace_back(name, (root / name).string());
        return values;
    }

    std::filesystem::path root_;
    SettingOverrides overrides_;
};

}  // namespace test_support
