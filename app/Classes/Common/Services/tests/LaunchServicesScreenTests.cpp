// The launch services as the running app uses them: the SDK stand-ins record what they were told and in which order.
#include <gtest/gtest.h>

#include "AppTrackingTransparency/ATTrackingManager.h"
#include "Dispatch/MainRunLoop.h"
#include "Common/Services/SDKConfiguration.h"
#include "Harness/ScreenTest.h"
#include "KeyboardManager/KeyboardAvoider.h"
#include "SDKs/Boardwalk.h"
#include "SDKs/Fernlink.h"
#include "SDKs/Hivewall.h"
#include "SDKs/Pingwell.h"
#include "SDKs/Quillmark.h"
#include "SDKs/Recorder.h"
#include "UIKit/SystemPrompt.h"

namespace {
using Calls = std::vector<std::string>;

// What the advertising and app-events SDKs hear at launch, and the activation after it.
const Calls launchCalls = {"BWAdNetwork::initialize",
                           "BWAdSettings::setAdvertiserTrackingEnabled",
                           "HWSettings::setAutoLogAppEventsEnabled",
                           "HWSettings::setAdvertiserIDCollectionEnabled",
                           "HWSettings::setAdvertiserTrackingEnabled",
                           "HWApplicationDelegate::didFinishLaunchingWithOptions",
                           "HWApplicationDelegate::initializeSDK",
                           "HWAppEvents::activateApp"};
// What the attribution and push SDKs hear once the tracking prompt has been answered.
const Calls afterTrackingCalls = {"Quillmark::appDidLaunch", "FLIdentityLink::registerIdentity", "FLTracker::start",
                                  "Pingwell::initialize",    "Pingwell::setAppId",
                                  "Pingwell::promptForPushNotifications"};

// The user answers the tracking prompt by hand.
class LaunchServices : public harness::ScreenTest {
protected:
    // options is static because it runs before the base, and so before this object, is built.
    LaunchServices() : ScreenTest(options()) {}
    static harness::AppOptions options() {
        harness::AppOptions options;
        // The tracking prompt is left out on purpose: it stays open until a test answers it, which
        // lets the test look at the calls made before the answer.
        options.promptAnswers = {{"notifications", "allow"}};
        return options;
    }

    bool trackingPromptWaits() const {
        const auto prompts = platform::SystemPrompts::pending();
        // Looks for the kind among all open prompts, so another prompt open at the same time does
        // not disturb the result.
        return std::any_of(prompts.begin(), prompts.end(),
                           [](const platform::SystemPrompt& prompt) { return prompt.kind == "tracking"; });
    }
    // The clock counts nanoseconds: 1500000000 gives 1.5.
    double seconds() { return app.clock().now().sinceClockStart.count() / 1e9; }
};
}  // namespace

TEST_F(LaunchServices, theAttributionAndPushSDKsStartOnlyOnceTheTrackingPromptASecondAfterLaunchIsAnswered) {
    EXPECT_TRUE(KeyboardAvoider::shared().isEnabled());
    // One pass for each answer, with the same expectations, since the answer must make no
    // difference to which SDKs start.
    for (const auto* answer : {"deny", "allow"}) {
        SCOPED_TRACE(answer);
        driver.waitUntil([&] { return trackingPromptWaits(); }, 2, [] { return "no tracking prompt"; });
        // The prompt must not come before the first second is over.
        EXPECT_GE(seconds(), 1);
        // Compares the whole list, so an SDK that started before the answer, or a changed order,
        // fails here.
        EXPECT_EQ(platform::detail::recordedSDKCalls(), launchCalls);

        // Capturing starts before the answer, because the line about notifications is printed in
        // the work that the answer sets off.
        testing::internal::CaptureStdout();
        driver.answerPrompt("tracking", answer);
        // The push SDK answers from a queue of its own.
        ASSERT_TRUE(driver.letWorkFinish());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "User accepted notifications: true\n");
        // The record runs on from the launch: 8 launch calls followed by the 6 calls after the
        // answer, 14 in all.
        auto calls = launchCalls;
        calls.insert(calls.end(), afterTrackingCalls.begin(), afterTrackingCalls.end());
        // The second pass expects the same 14 calls, so the record has to start empty again after
        // a relaunch.
        EXPECT_EQ(platform::detail::recordedSDKCalls(), calls);

        // The calls above show the order; the recorded values from here on show what the SDKs were
        // given. Tokens and ids are compared with the defaults of their settings, so the test
        // follows a changed default.
        const auto quillmark = Quillmark::recorded();
        EXPECT_EQ(quillmark.appToken, std::string(quillmarkAppTokenSetting.defaultValue));
        EXPECT_EQ(quillmark.environment, QMEnvironmentProduction);
        EXPECT_TRUE(quillmark.delegateSet);
        const auto fernlink = FLTracker::recorded();
        // Exactly one identity is expected, the tracker's own device id.
        EXPECT_EQ(fernlink.identities,
                  (std::vector<std::pair<std::string, std::string>>{{"User ID", FLTracker::shared().deviceId()}}));
        EXPECT_EQ(fernlink.appIdentifier, std::string(fernlinkAppIdentifierSetting.defaultValue));
        EXPECT_EQ(Pingwell::recorded().appId, std::string(pingwellAppIdSetting.defaultValue));
        const auto hivewall = HWAppEvents::recorded();
        // These hold after a denial as well, as the launch calls set them before the prompt is
        // answered.
        EXPECT_TRUE(hivewall.autoLogAppEventsEnabled && hivewall.advertiserIDCollectionEnabled &&
                    hivewall.advertiserTrackingEnabled);
        EXPECT_TRUE(BWAdNetwork::recorded().advertiserTrackingEnabled);

        // The next run asks again: a denial starts the SDKs exactly as a grant does.
        platform::detail::setTrackingAuthorizationStatus(ATTrackingManager::AuthorizationStatus::notDetermined);
        // Has to follow the reset of the status: with the question already decided no prompt would
        // open, and the next pass would fail at its first wait.
        app.relaunch();
    }
}

TEST_F(LaunchServices, anOpenedURLIsAnsweredAsTheAppEventsSDKAnswersIt) {
    auto& application = UIApplication::shared();
    // The scheme is built from the app id that the SDK holds, so the address stays its own when
    // the id changes. The result is dereferenced at once, which needs a text that parses.
    const auto own = *URL::fromString("hw" + HWSettings::shared().appID() + "://authorize?code=1");
    const auto other = *URL::fromString("https://orvelle.app/share");
    // The annotation's value does not matter; the record keeps whether there was one.
    const UIApplicationOpenURLOptions options = {{UIApplicationOpenURLOptionsSourceApplicationKey, std::string("hw")},
                                                 {UIApplicationOpenURLOptionsAnnotationKey, 7}};
    EXPECT_TRUE(app.app().openURL(application, own, options));
    EXPECT_FALSE(app.app().openURL(application, other, {}));
    const auto opened = HWAppEvents::recorded().openedURLs;
    // The refused address is recorded too: both were handed to the SDK, and the app passed its
    // answers back.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].sourceApplication, "hw");
    EXPECT_TRUE(opened[0].hadAnnotation);
    // Empty options arrive as an absent source application, not as an empty text.
    EXPECT_FALSE(opened[1].sourceApplication);
    EXPECT_FALSE(opened[1].hadAnnotation);
}
