#include <gtest/gtest.h>

#include "Automation/AutomationDriver.h"
#include "SDKs/Boardwalk.h"
#include "SDKs/Fernlink.h"
#include "SDKs/Hivewall.h"
#include "SDKs/Pingwell.h"
#include "SDKs/Quillmark.h"
#include "SDKs/Recorder.h"
#include "TestSupport/Awaited.h"
#include "TestSupport/ScratchFolder.h"

using test_support::Awaited;

namespace {

// Collects the message of each success callback and notes whether the latest ran on the main
// thread. The other callbacks keep the base class's empty bodies.
class SessionListener : public QuillmarkDelegate {
public:
    std::vector<std::string> sessions;
    bool onMainThread = false;
    void quillmarkSessionTrackingSucceeded(const QMTrackingResult& result) override {
        sessions.push_back(result.message);
        onMainThread = platform::Thread::isMainThread();
    }
};

class SDKTests : public ::testing::Test {
protected:
    // A new config folder for each test, so a permission answer kept by one cannot silently answer
    // the prompt of another.
    test_support::ScratchFolder folder{{"config-dir"}};
    void TearDown() override { platform::detail::resetSDKRecords(); }
};

}  // namespace

TEST_F(SDKTests, quillmarkTakesAValidConfigurationAndTellsItsDelegateOfTheSession) {
    // Beside the two valid rows, each row breaks one rule: 11 characters, 13 characters, a hyphen
    // within 12 characters, and an unknown environment.
    const struct {
        std::string token;
        std::string environment;
        bool made;
    } configurations[] = {
        {"a1b2c3d4e5f6", QMEnvironmentProduction, true}, {"a1b2c3d4e5f6", QMEnvironmentSandbox, true},
        {"a1b2c3d4e5f", QMEnvironmentProduction, false}, {"a1b2c3d4e5f6g", QMEnvironmentProduction, false},
        {"a1b2c3-4e5f6", QMEnvironmentProduction, false}, {"a1b2c3d4e5f6", "staging", false},
    };
    for (const auto& configuration : configurations) {
        EXPECT_EQ(QMConfig::make(configuration.token, configuration.environment) != nullptr, configuration.made)
            << configuration.token << " " << configuration.environment;
    }

    const auto config = QMConfig::make("a1b2c3d4e5f6", QMEnvironmentProduction);
    const auto listener = std::make_shared<SessionListener>();
    config->setDelegate(listener);
    Quillmark::appDidLaunch(config);
    const auto record = Quillmark::recorded();
    EXPECT_EQ(record.starts, 1);
    EXPECT_EQ(record.appToken, "a1b2c3d4e5f6");
    EXPECT_EQ(record.environment, "production");
    EXPECT_TRUE(record.delegateSet);
    EXPECT_TRUE(listener->sessions.empty());  // not before the main queue runs
    platform::MainRunLoop::drain();
    EXPECT_EQ(listener->sessions.size(), 1u);
    EXPECT_TRUE(listener->onMainThread);

    // The delegate is held weakly: one that is gone hears nothing and keeps nothing alive.
    std::weak_ptr<SessionListener> gone;
    {
        // This is the sole owner, so the listener dies at the end of the block while the
        // configuration still has its weak pointer.
        auto temporary = std::make_shared<SessionListener>();
        config->setDelegate(temporary);
        gone = temporary;
    }
    // The delegate now locks to null: the start is still recorded, but appDidLaunch returns before
    // queueing a callback.
    Quillmark::appDidLaunch(config);
    platform::MainRunLoop::drain();
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(Quillmark::recorded().delegateSet);
}

TEST_F(SDKTests, fernlinkKeepsItsDeviceIdentifierTheIdentitiesAndTheStart) {
    const auto deviceId = FLTracker::shared().deviceId();
    EXPECT_EQ(deviceId.size(), 36u);
    EXPECT_EQ(FLTracker::shared().deviceId(), deviceId);
    FLIdentityLink::registerIdentity(deviceId, "User ID");
    FLTracker::shared().start("org.orvelle.app");
    const auto record = FLTracker::recorded();
    // The call passes the identifier first and its label second; the record keeps the pair the
    // other way round.
    EXPECT_EQ(record.identities, (std::vector<std::pair<std::string, std::string>>{{"User ID", deviceId}}));
    EXPECT_EQ(record.starts, 1);
    EXPECT_EQ(record.appIdentifier, "org.orvelle.app");

    // An explicit reset in mid-test shows that it reaches Fernlink's record; TearDown then merely
    // repeats it.
    platform::detail::resetSDKRecords();
    EXPECT_TRUE(FLTracker::recorded().identities.empty());
    EXPECT_EQ(FLTracker::recorded().starts, 0);
}

TEST_F(SDKTests, pingwellAsksOnceThroughTheSystemPromptAndKeepsTheAnswer) {
    Pingwell::initialize(UIApplicationLaunchOptions{{UIApplicationLaunchOptionsRemoteNotificationKey, 1}});
    Pingwell::setAppId("5f0c1e2a-8b3d-4c6e-9f7a-0b1c2d3e4f5a");
    Awaited<bool> first;
    Pingwell::promptForPushNotifications(first.callback());
    // Lets work waiting on the main queue run before the pending prompts are read.
    platform::MainRunLoop::drain();
    // ASSERT rather than EXPECT, because the next line indexes the first prompt and an empty list
    // would be read out of range.
    ASSERT_EQ(platform::SystemPrompts::pending().size(), 1u);
    EXPECT_EQ(platform::SystemPrompts::pending()[0].kind, "notifications");
    platform::AutomationDriver().answerPrompt("notifications", "deny");
    // wait returns an optional, so a callback that never came gives none and cannot pass for a
    // refusal.
    EXPECT_EQ(first.wait(), false);
    EXPECT_FALSE(first.ranOnMainThread());

    Awaited<bool> second;
    Pingwell::promptForPushNotifications(second.callback());
    EXPECT_EQ(second.wait(), false);  // the kept answer, without a prompt
    EXPECT_TRUE(platform::SystemPrompts::pending().empty());

    const auto record = Pingwell::recorded();
    EXPECT_EQ(record.initializations, 1);
    EXPECT_EQ(record.launchOptionKeys, std::vector<std::string>{UIApplicationLaunchOptionsRemoteNotificationKey});
    EXPECT_EQ(record.appId, "5f0c1e2a-8b3d-4c6e-9f7a-0b1c2d3e4f5a");
    // Both requests count, although only the first put up a prompt: the counter rises before the
    // permission is asked.
    EXPECT_EQ(record.permissionPrompts, 2);
}

TEST_F(SDKTests, pingwellsPromptIsAnsweredByTheSetting) {
    // The override must be in place before the request and stay until the wait ends, as it stands
    // in for the user's answer. It is removed afterwards because the settings are shared across
    // the process.
    platform::Settings::shared().override("prompt-notifications", "allow");
    Pingwell::initialize(std::nullopt);
    Awaited<bool> accepted;
    Pingwell::promptForPushNotifications(accepted.callback());
    EXPECT_EQ(accepted.wait(), true);
    platform::Settings::shared().removeOverride("prompt-notifications");
    EXPECT_EQ(Pingwell::recorded().launchOptionKeys, std::nullopt);
}

TEST_F(SDKTests, hivewallKeepsItsSwitchesLaunchesAndActivationsAndHandlesOnlyItsOwnURLs) {
    auto& settings = HWSettings::shared();
    settings.setAutoLogAppEventsEnabled(true);
    settings.setAdvertiserIDCollectionEnabled(true);
    settings.setAdvertiserTrackingEnabled(true);
    EXPECT_TRUE(settings.isAutoLogAppEventsEnabled() && settings.isAdvertiserIDCollectionEnabled() &&
                settings.isAdvertiserTrackingEnabled());
    auto& application = UIApplication::shared();
    EXPECT_TRUE(HWApplicationDelegate::shared().didFinishLaunchingWithOptions(application, std::nullopt));
    HWApplicationDelegate::initializeSDK();
    HWAppEvents::shared().activateApp();
    HWAppEvents::shared().activateApp();

    // The third URL differs from the app's scheme in the last digit alone, and the fourth has the
    // right text in its path, where it must not count.
    const struct {
        std::string url;
        bool handled;
    } urls[] = {
        {"hw248163264128256://authorize?token=1", true},
        {"HW248163264128256://authorize", true},  // schemes ignore letter case
        {"hw248163264128257://authorize", false},
        {"https://example.com/hw248163264128256", false},
        {"orvelle://home", false},
    };
    for (const auto& entry : urls) {
        EXPECT_EQ(HWApplicationDelegate::shared().open(application, *URL::fromString(entry.url), "com.example.source",
                                                       std::any()),
                  entry.handled)
            << entry.url;
    }
    // With an empty id the SDK's scheme would shrink to "hw" and match this URL, so the refusal
    // here tests the emptiness check. The 1 becomes a std::any with a value, which the last record
    // entry must report.
    platform::Settings::shared().override("hivewall-app-id", "");
    EXPECT_FALSE(HWApplicationDelegate::shared().open(application, *URL::fromString("hw://x"), std::nullopt, 1));
    platform::Settings::shared().removeOverride("hivewall-app-id");

    const auto record = HWAppEvents::recorded();
    EXPECT_EQ(record.launches, 1);
    EXPECT_EQ(record.initializations, 1);
    EXPECT_EQ(record.activations, 2);
    // Five URLs from the table and the one opened with an empty id make six. The assertion guards
    // the indexes 0 and 5 below.
    ASSERT_EQ(record.openedURLs.size(), 6u);
    EXPECT_EQ(record.openedURLs[0].sourceApplication, "com.example.source");
    EXPECT_FALSE(record.openedURLs[0].hadAnnotation);
    EXPECT_TRUE(record.openedURLs[0].handled);
    EXPECT_TRUE(record.openedURLs[5].hadAnnotation);
}

TEST_F(SDKTests, boardwalkKeepsItsInitialisationAndTrackingSwitch) {
    BWAdNetwork::initialize();
    BWAdSettings::setAdvertiserTrackingEnabled(true);
    bool completed = false;
    // The callback writes to a local by reference, so the queue has to be drained before the test
    // ends.
    BWAdNetwork::initialize([&](bool success) { completed = success; });
    // Still false at this point, which shows that completion is queued and not called from within
    // initialize.
    EXPECT_FALSE(completed);
    platform::MainRunLoop::drain();
    EXPECT_TRUE(completed);
    EXPECT_EQ(BWAdNetwork::recorded().initializations, 2);
    EXPECT_TRUE(BWAdSettings::isAdvertiserTrackingEnabled());
}

TEST_F(SDKTests, theCallsOfAllTheSDKsAreKeptInOneSequenceUntilTheRecordsAreReset) {
    // Three SDKs with separate records, called in turn, must still appear in one list in calling
    // order.
    BWAdNetwork::initialize();
    Pingwell::setAppId("6f1d2c84-93a7-4b5e-8c20-d71e5fa4b963");
    FLTracker::shared().start("org.orvelle.app");
    EXPECT_EQ(platform::detail::recordedSDKCalls(),
              (std::vector<std::string>{"BWAdNetwork::initialize", "Pingwell::setAppId", "FLTracker::start"}));
    platform::detail::resetSDKRecords();
    EXPECT_TRUE(platform::detail::recordedSDKCalls().empty());
}
