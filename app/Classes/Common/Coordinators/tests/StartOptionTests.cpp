/*
 * Runs a table of push payloads through startOption and checks which of them yield
 * StartOption::home.
 */
#include <gtest/gtest.h>

#include "Common/Coordinators/StartOption.h"

TEST(StartOption, onlyAPushWhoseScreenIsTheTextHomeAsksForHome) {
    // The match is exact in key, type and case: "Home", the integer 1 and a "page" key all give no
    // option, while an extra "badge" entry does not spoil a match.
    const std::pair<std::optional<PushPayload>, std::optional<StartOption>> cases[] = {
        {std::nullopt, std::nullopt},
        {PushPayload{{"screen", std::string("home")}}, StartOption::home},
        {PushPayload{{"screen", std::string("home")}, {"badge", 3}}, StartOption::home},
        {PushPayload{{"screen", std::string("Home")}}, std::nullopt},
        {PushPayload{{"screen", 1}}, std::nullopt},
        {PushPayload{{"screen", "home"}}, std::nullopt},  // a C string is not the platform's text
        {PushPayload{{"page", std::string("home")}}, std::nullopt},
        {PushPayload{}, std::nullopt},
    };
    for (const auto& [payload, expected] : cases) EXPECT_EQ(startOption(payload), expected);
}
