#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Core/Settings.h"

// Gives each test folders of its own for the config files and the resources (ctest runs many test processes at
// once), and puts back the environment variables a test changed.
class FoundationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvelle-foundation-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        Settings::shared().override("config-dir", configFolder().string());
        Settings::shared().override("resources-dir", resourcesFolder().string());
    }

    void TearDown() override {
        Settings::shared().removeOverride("config-dir");
        Settings::shared().removeOverride("resources-dir");
        // Backwards, so that a variable changed twice gets its first value back.
        for (auto saved = savedEnvironment_.rbegin(); saved != savedEnvironment_.rend(); ++saved) {
            const auto& [name, value] = *saved;
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path configFolder() const { return root_ / "config"; }
    std::filesystem::path resourcesFolder() const { return root_ / "Resources"; }

    // Sets (or, for none, removes) an environment variable until the test ends.
    void setEnvironment(const std::string& name, std::optional<std::string> value) {
        const char* old = std::getenv(name.c_str());
        savedEnvironment_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

    // The user's languages as the test wants them, nothing else from the machine's environment.
    void setLanguages(std::optional<std::string> language, std::optional<std::string> lang) {
        setEnvironment("LANGUAGE", std::move(language));
        setEnvironment("LC_ALL", std::nullopt);
        setEnvironment("LC_MESSAGES", std::nullopt);
        setEnvironment("LANG", std::move(lang));
    }

    static void writeFile(const std::filesystem::path& path, const std::string& contents) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
    }

    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment_;
};
