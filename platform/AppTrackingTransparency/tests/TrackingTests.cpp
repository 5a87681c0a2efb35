/*
 * Checks that the tracking prompt is asked once, that its answer is kept, and that a setting or
 * the Settings page can take the place of the user's answer. Requests are asynchronous, so each
 * test waits for the callback and also checks that it ran off the main thread.
 */
#include <gtest/gtest.h>

#include "AppTrackingTransparency/ATTrackingManager.h"
#include "Automation/AutomationDriver.h"
#include "TestSupport/Awaited.h"
#include "TestSupport/ScratchFolder.h"

using Status = ATTrackingManager::AuthorizationStatus;
using test_support::Awaited;

namespace {
class TrackingTests : public ::testing::Test {
protected:
    // The answer is kept in the config folder, so a folder of its own keeps each test from
    // starting with another's answer.
    test_support::ScratchFolder folder{{"config-dir"}};

    Status request() {
        Awaited<Status> status;
        ATTrackingManager::requestTrackingAuthorization(status.callback());
        const auto answered = status.wait();
        EXPECT_FALSE(status.ranOnMainThread());
        // A request that is never answered counts as not determined, which fails the comparisons
        // in the tests instead of reading an empty value.
        return answered.value_or(Status::notDetermined);
    }
};
}  // namespace

TEST_F(TrackingTests, theDriverAnswersThePromptOnceAndTheAnswerIsKept) {
    for (const auto& [choice, status] : {std::pair{"deny", Status::denied}, std::pair{"allow", Status::authorized}}) {
        // Forgets the answer of the round before; with "deny" still kept, the second round would
        // show no prompt.
        platform::detail::setTrackingAuthorizationStatus(Status::notDetermined);
        Awaited<Status> answered;
        ATTrackingManager::requestTrackingAuthorization(answered.callback());
        platform::MainRunLoop::drain();
        ASSERT_EQ(platform::SystemPrompts::pending().size(), 1u);
        EXPECT_EQ(platform::SystemPrompts::pending()[0].kind, "tracking");
        // With the prompt still open, the handler must not have run.
        EXPECT_FALSE(answered.arrived());

        platform::AutomationDriver().answerPrompt("tracking", choice);
        EXPECT_EQ(answered.wait(), status);
        EXPECT_FALSE(answered.ranOnMainThread());
        EXPECT_EQ(ATTrackingManager::trackingAuthorizationStatus(), status);
        // Asking again gives the kept answer and must leave no new prompt behind.
        EXPECT_EQ(request(), status);
        EXPECT_TRUE(platform::SystemPrompts::pending().empty());
    }
}

TEST_F(TrackingTests, theSettingAnswersAtOnceAndRestrictedComesFromTheSettingsPage) {
    platform::Settings::shared().override("prompt-tracking", "allow");
    EXPECT_EQ(request(), Status::authorized);
    // The settings are shared, so an override left in place could answer later requests.
    platform::Settings::shared().removeOverride("prompt-tracking");

    platform::detail::setTrackingAuthorizationStatus(Status::restricted);
    EXPECT_EQ(request(), Status::restricted);
    EXPECT_TRUE(platform::SystemPrompts::pending().empty());
}
