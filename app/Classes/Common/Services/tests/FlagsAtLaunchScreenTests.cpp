// The persisted flags when their file or folder is unusable: the app starts all the same, and says why once.
#include <gtest/gtest.h>

#include <fstream>

#include "Common/Services/AppConfigServiceAssembly.h"
#include "Harness/ScreenTest.h"

namespace {
std::string readFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Launches with the config folder prepared, keeping what the app wrote on standard error meanwhile.
struct Launched {
    std::string warnings;
    std::unique_ptr<harness::AppHarness> app;
};
Launched launchWith(std::function<void(const std::filesystem::path&)> prepareConfig) {
    harness::AppOptions options;
    options.prepareConfig = std::move(prepareConfig);
    testing::internal::CaptureStderr();
    auto app = std::make_unique<harness::AppHarness>(options);
    return {testing::internal::GetCapturedStderr(), std::move(app)};
}
}  // namespace

TEST(FlagsAtLaunch, aCorruptFlagsFileIsMovedAsideWithOneWarningAndTheAppStartsAfresh) {
    const std::string damaged = "{\"onboardingWasShown\": tru";
    std::filesystem::path flags;
    const auto launched = launchWith([&](const std::filesystem::path& folder) {
        flags = folder / "UserDefaults.json";
        std::ofstream(flags) << damaged;
    });
    EXPECT_EQ(countOf(launched.warnings, "could not be used"), 1u) << launched.warnings;
    EXPECT_EQ(readFile(flags.string() + ".corrupt"), damaged);
    // A first run again: the onboarding, and its flags in a new file.
    EXPECT_TRUE(launched.app->driver().find("WelcomeViewController"));
    EXPECT_NE(readFile(flags).find("\"onboardingWasShown\""), std::string::npos);
}

TEST(FlagsAtLaunch, aConfigFolderThatCannotBeWrittenIsReportedAndTheAppRunsOnItsFlagsInMemory) {
    const auto launched = launchWith([](const std::filesystem::path& folder) {
        std::filesystem::remove_all(folder);
        std::ofstream(folder) << "a file where the folder should be";
    });
    EXPECT_NE(launched.warnings.find("The defaults could not be saved"), std::string::npos) << launched.warnings;
    auto& app = *launched.app;
    EXPECT_TRUE(app.driver().find("WelcomeViewController"));
    EXPECT_TRUE(app.container()->resolve<AppConfigServiceAssembly>().build()->value<bool>(
        AppConfigKey::onboardingWasShown));
    app.driver().tap("continueButton");
    app.driver().tap("closeButton");
    app.driver().waitFor("MasterViewController");
}
