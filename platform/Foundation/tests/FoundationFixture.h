#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport/EnvironmentScope.h"
#include "TestSupport/ScratchFolder.h"

// Gives each test folders of its own for the config files and the resources, and puts back the environment variables
// a test changed.
class FoundationFixture : public ::testing::Test {
protected:
    void TearDown() override {
        // Backwards, so that a variable changed twice gets its first value back.
        while (!environment_.empty()) environment_.pop_back();
    }

    std::filesystem::path configFolder() const { return folder_ / "config-dir"; }
    std::filesystem::path resourcesFolder() const { return folder_ / "resources-dir"; }

    // Sets (or, for none, removes) an environment variable until the test ends.
    void setEnvironment(const std::string& name, std::optional<std::string> value) {
        environment_.push_back(std::make_unique<test_support::EnvironmentScope>(name, value));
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
    test_support::ScratchFolder folder_{{"config-dir", "resources-dir"}};
    std::vector<std::unique_ptr<test_support::EnvironmentScope>> environment_;
};
