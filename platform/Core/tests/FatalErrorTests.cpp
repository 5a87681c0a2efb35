/*
 * Runs fatalError in a child process and matches its standard error.
 */
#include <gtest/gtest.h>

#include "Core/FatalError.h"

TEST(FatalErrorDeathTest, printsTheMessageWithItsFileAndLineAndStops) {
    // The default argument records this call's own line, so moving the call changes the expected
    // number.
    EXPECT_DEATH(fatalError("Config key not found"), "Fatal error: Config key not found: file FatalErrorTests, line 6");
}
