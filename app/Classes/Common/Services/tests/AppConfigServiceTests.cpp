/*
 * Checks the persisted flags through the config service: the defaults of a fresh installation,
 * writes that other instances and a reloaded file see, and the fatal stop on a wrong read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Common/Services/AppConfigService.h"
#include "TestSupport/ScratchFolder.h"

namespace {
class AppConfigServiceTest : public ::testing::Test {
protected:
    // Made anew with the fixture of each test, before its body touches the defaults.
    test_support::ScratchFolder folder{{"config-dir"}};
};
}  // namespace

TEST_F(AppConfigServiceTest, freshInstallReadsTheRegisteredDefaults) {
    UserDefaults::standard().register_(appConfigDefaults());
    AppConfigService service;
    for (const auto key : {AppConfigKey::onboardingWasShown, AppConfigKey::installSended, AppConfigKey::isSecondPage,
                           AppConfigKey::isRated}) {
        EXPECT_FALSE(service.value<bool>(key)) << rawValue(key);
    }
    EXPECT_EQ(service.value<std::string>(AppConfigKey::authToken), "");
    // Reading registered defaults creates no file.
    EXPECT_FALSE(std::filesystem::exists(UserDefaults::standard().file()));
}

TEST_F(AppConfigServiceTest, writesAreSeenByEveryInstanceAndSurviveARestart) {
    UserDefaults::standard().register_(appConfigDefaults());
    AppConfigService().setValue(true, AppConfigKey::isRated);
    EXPECT_TRUE(AppConfigService().value<bool>(AppConfigKey::isRated));
    // A second object on the same file plays the restarted app; no defaults are registered on it
    // here, so the value has to come from the file.
    UserDefaults reloaded(UserDefaults::standard().file());
    EXPECT_EQ(reloaded.value<bool>("isRated"), true);
}

using AppConfigServiceDeathTest = AppConfigServiceTest;

TEST_F(AppConfigServiceDeathTest, readingWithAnotherTypeOrAnUnregisteredKeyStopsTheApp) {
    // Runs before the defaults are registered, so the key is still unknown; the check after the
    // registration can then fail by type alone. Each death happens in a child process, so the test
    // itself goes on.
    EXPECT_DEATH(AppConfigService().value<bool>(AppConfigKey::isRated), "Config key not found");
    UserDefaults::standard().register_(appConfigDefaults());
    EXPECT_DEATH(AppConfigService().value<std::string>(AppConfigKey::isRated), "Expecting another type");
}
