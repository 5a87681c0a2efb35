/*
 * Checks that an Error keeps the concrete type and text of the value it was built from, both when
 * asked directly and after being thrown.
 */
#include <gtest/gtest.h>

#include "Core/Error.h"

namespace {
// Needs no base class: being copyable and having description() satisfies ErrorValue.
struct StatusError {
    int code;
    std::string description() const { return "status " + std::to_string(code); }
};
}  // namespace

TEST(Error, keepsItsKindAndDescription) {
    const platform::Error error = StatusError{404};
    ASSERT_TRUE(error.is<StatusError>());
    EXPECT_EQ(error.as<StatusError>()->code, 404);
    EXPECT_FALSE(error.is<platform::GenericError>());
    EXPECT_EQ(error.description(), "status 404");
}

TEST(Error, canBeThrownAndCaughtAsItself) {
    try {
        throw platform::Error(platform::GenericError{"broken"});
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.description(), "broken");
    }
}
