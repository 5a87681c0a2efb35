/*
 * Checks which source wins, the two ways to spell a flag, and the environment name. The tests that
 * look up values build a Settings of their own, so flags and overrides do not leak between them;
 * the environment belongs to the whole process, so the first test unsets its variable at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Core/Settings.h"

namespace {
constexpr platform::Setting serverDomain{"server-domain", "example.invalid"};
}

TEST(Settings, overrideBeatsFlagWhichBeatsEnvironmentWhichBeatsDefault) {
    platform::Settings settings;
    EXPECT_EQ(settings.value(serverDomain), "example.invalid");
    ::setenv("ORVELLE_SERVER_DOMAIN", "from-environment", 1);
    EXPECT_EQ(settings.value(serverDomain), "from-environment");
    const char* arguments[] = {"app", "--server-domain=from-flag", "script.txt"};
    EXPECT_EQ(settings.parseArguments(3, arguments), std::vector<std::string>{"script.txt"});
    EXPECT_EQ(settings.value(serverDomain), "from-flag");
    settings.override("server-domain", "from-code");
    EXPECT_EQ(settings.value(serverDomain), "from-code");
    settings.removeOverride("server-domain");
    // Removing the override uncovers the flag, which was kept in its own map and not overwritten.
    EXPECT_EQ(settings.value(serverDomain), "from-flag");
    ::unsetenv("ORVELLE_SERVER_DOMAIN");
}

TEST(Settings, flagsTakeTheirValueFromTheNextArgumentToo) {
    platform::Settings settings;
    const char* arguments[] = {"app", "--script", "walk.txt", "--dangling"};
    // "--script" consumes "walk.txt"; "--dangling" comes last with nothing to take, so it is
    // returned with its dashes.
    EXPECT_EQ(settings.parseArguments(4, arguments), std::vector<std::string>{"--dangling"});
    EXPECT_EQ(settings.explicitValue("script"), "walk.txt");
}

TEST(Settings, environmentNamesAreUpperCaseWithUnderscores) {
    EXPECT_EQ(platform::Settings::environmentName("search.host-name"), "ORVELLE_SEARCH_HOST_NAME");
}
