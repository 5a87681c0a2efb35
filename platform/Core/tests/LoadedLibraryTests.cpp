/*
 * Exercises lookup by name against the C library and against a library name that does not exist.
 * The two tables give loadOnce one load that succeeds and one that fails, and a counter in the
 * failing table shows how often its construction was tried.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Core/LoadedLibrary.h"

namespace platform {
namespace {

struct CLibrary {
    LoadedLibrary c{"libc.so.6"};
    ORVELLE_LOADED_FUNCTION(c, strlen);
};

struct MissingLibrary {
    inline static int attempts = 0;
    // Members are initialized in order, so the attempt is counted before the library member below
    // throws.
    int attempt = ++attempts;
    LoadedLibrary missing{"libnot-a-library.so.0"};
};

std::string failureOf(auto load) {
    try {
        load();
    } catch (const Error& error) {
        EXPECT_TRUE(error.is<LibraryError>());
        return error.description();
    }
    // Reached only when nothing was thrown. The empty string returned next makes the callers'
    // searches for a name fail as well.
    ADD_FAILURE() << "loaded";
    return {};
}

TEST(LoadedLibrary, looksUpTypedFunctions) {
    const CLibrary library;
    EXPECT_EQ(library.strlen("four"), 4u);
}

TEST(LoadedLibrary, aMissingLibraryOrFunctionIsAnErrorThatNamesIt) {
    EXPECT_NE(failureOf([] { LoadedLibrary("libnot-a-library.so.0"); }).find("libnot-a-library.so.0"),
              std::string::npos);
    const std::string missingFunction =
        failureOf([] { LoadedLibrary("libc.so.6").function<void (*)()>("not_a_function"); });
    EXPECT_NE(missingFunction.find("libc.so.6"), std::string::npos) << missingFunction;
    EXPECT_NE(missingFunction.find("not_a_function"), std::string::npos) << missingFunction;
}

TEST(LoadedLibrary, aTableLoadsOnceAndKeepsItsError) {
    const auto first = loadOnce<MissingLibrary>();
    const auto again = loadOnce<MissingLibrary>();
    ASSERT_TRUE(std::holds_alternative<Error>(first));
    EXPECT_NE(std::get<Error>(first).description().find("libnot-a-library.so.0"), std::string::npos);
    EXPECT_EQ(std::get<Error>(again).description(), std::get<Error>(first).description());
    // The caught error was stored as the static's value. Had the exception escaped the initializer
    // instead, the second call would have run it again and the count would be 2.
    EXPECT_EQ(MissingLibrary::attempts, 1);

    const auto loaded = loadOnce<CLibrary>();
    ASSERT_TRUE(std::holds_alternative<const CLibrary*>(loaded));
    // Equal pointers show that the second call built no new table.
    EXPECT_EQ(std::get<const CLibrary*>(loaded), std::get<const CLibrary*>(loadOnce<CLibrary>()));
}

}  // namespace
}  // namespace platform
