#include <gtest/gtest.h>

#include "Core/Error.h"

namespace {
struct StatusError {
    int code;
    std::string description() const { return "status " + std::to_string(code); }
};
}  // namespace

TEST(Error, keepsItsKindAndDescription) {
    const Error error = StatusError{404};
    ASSERT_TRUE(error.is<StatusError>());
    EXPECT_EQ(error.as<StatusError>()->code, 404);
    EXPECT_FALSE(error.is<GenericError>());
    EXPECT_EQ(error.description(), "status 404");
}

TEST(Error, canBeThrownAndCaughtAsItself) {
    try {
        throw Error(GenericError{"broken"});
    } catch (const Error& error) {
        EXPECT_EQ(error.description(), "broken");
    }
}
