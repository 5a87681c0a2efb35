/*
 * Exercises kept permissions against a real file in a scratch config folder, answering or
 * dismissing the prompts by hand. The cases cover shared prompts, dismissal, unusable files and
 * leftovers of interrupted writes. Waiting requests live in process-wide state that a new folder
 * does not reset, so a test that asks must also see its prompt answered or dismissed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "Privacy/KeptPermission.h"
#include "TestSupport/Awaited.h"
#include "TestSupport/ScratchFolder.h"
#include "UIKit/SystemPrompt.h"

using platform::detail::KeptPermission;

namespace {
// One constant object serves all the tests, since the statuses and the waiting requests are held
// outside it.
const KeptPermission camera("camera", "Allow the camera?", {{"allow", "authorized"}, {"deny", "denied"}});
}

TEST(KeptPermission, requestsWhileThePromptWaitsShareItsOneAnswer) {
    test_support::ScratchFolder folder{{"config-dir"}};
    std::vector<test_support::Awaited<std::string>> answers(4);
    std::vector<std::thread> askers;
    for (auto& answer : answers) askers.emplace_back([&] { camera.request(answer.callback()); });
    // Joining first ensures that all four requests have been made before the prompts are counted.
    for (auto& asker : askers) asker.join();
    ASSERT_EQ(platform::SystemPrompts::pending().size(), 1u);

    ASSERT_TRUE(platform::SystemPrompts::answer("camera", "deny"));
    for (auto& answer : answers) {
        EXPECT_EQ(answer.wait(), "denied");
        EXPECT_FALSE(answer.ranOnMainThread());
    }
    EXPECT_EQ(camera.status(), "denied");

    camera.setStatus(std::nullopt);  // forgotten, as the Settings page's reset does
    EXPECT_EQ(camera.status(), std::nullopt);
    camera.request([](const std::string&) {});
    EXPECT_EQ(platform::SystemPrompts::pending().size(), 1u);
    // Answers the last prompt so that no request for "camera" stays on the waiting list for the
    // next test.
    EXPECT_TRUE(platform::SystemPrompts::answer("camera", "allow"));
    platform::MainRunLoop::drain();
}

TEST(KeptPermission, aPromptTakenAwayUnansweredLeavesNothingWaitingSoTheNextRequestAsksAgain) {
    test_support::ScratchFolder folder{{"config-dir"}};
    // This handler fails the test if it ever runs, now or when the later prompt is answered.
    camera.request([](const std::string&) { ADD_FAILURE() << "the request of a dismissed prompt was answered"; });
    platform::SystemPrompts::dismissAll();
    EXPECT_TRUE(platform::SystemPrompts::pending().empty());

    test_support::Awaited<std::string> answer;
    camera.request(answer.callback());
    // Had the dismissed request stayed on the list, this one would have been the second and no
    // prompt would have appeared.
    ASSERT_EQ(platform::SystemPrompts::pending().size(), 1u);
    ASSERT_TRUE(platform::SystemPrompts::answer("camera", "allow"));
    EXPECT_EQ(answer.wait(), "authorized");
}

TEST(KeptPermission, aFileThatCannotBeReadIsMovedAsideAndCountsAsNoAnswer) {
    // Three kinds of unusable file: valid JSON that is no object, nesting 16,000 deep, and text
    // after a null character. The last gives its length of 27 because the string would otherwise
    // end at the null.
    const std::string badFiles[] = {
        "[\"not\", \"an object\"]",
        // deeper than any document the platform reads
        "{\"photos\": " + std::string(16'000, '[') + std::string(16'000, ']') + "}",
        std::string("{}\0{\"camera\": \"authorized\"}", 27),
    };
    for (const auto& bad : badFiles) {
        // Cut to 40 characters, as the nested case would flood a failure message with brackets.
        SCOPED_TRACE(bad.substr(0, 40));
        test_support::ScratchFolder folder{{"config-dir"}};
        const auto file = folder / "config-dir" / "permissions.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << bad;

        EXPECT_EQ(camera.status(), std::nullopt);
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt"));

        // The bad file must not block later use: the new status is written, and the request gets
        // it without a prompt.
        camera.setStatus("authorized");
        test_support::Awaited<std::string> answer;
        camera.request(answer.callback());
        EXPECT_EQ(answer.wait(), "authorized");
        EXPECT_TRUE(platform::SystemPrompts::pending().empty());
    }
}

TEST(KeptPermission, aWriteClearsTheTemporaryFileOfAWriteCutShortByAKill) {
    test_support::ScratchFolder folder{{"config-dir"}};
    const auto config = folder / "config-dir";
    std::filesystem::create_directories(config);
    // Half a JSON document under a temporary name, as a killed write would leave it. The second
    // file differs just in the name it was meant for, and must survive.
    std::ofstream(config / ".permissions.json.Ab12Cd") << "{\"camera\": \"autho";
    std::ofstream(config / ".defaults.json.Ab12Cd") << "another file's";

    // Any write triggers the cleanup, so no separate call is needed.
    camera.setStatus("denied");
    EXPECT_EQ(camera.status(), "denied");
    EXPECT_FALSE(std::filesystem::exists(config / ".permissions.json.Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(config / ".defaults.json.Ab12Cd"));
}
