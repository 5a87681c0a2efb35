/*
 * Checks the callback fan-out of AppDelegateManager and the container owned by AppDelegate.
 * RecordingService writes what it receives to a log that several services can share, so the log's
 * order shows the order of the walk. ListedManager supplies a list chosen by the test and counts
 * how often it is read. askManager turns a question's name into the matching manager call, which
 * lets one loop cover all five questions. The last test works on a real AppDelegate and resolves
 * service assemblies from its container.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "AppDelegate/AppDelegate.h"
#include "Common/Services/AppConfigServiceAssembly.h"
#include "Common/Services/EnvironmentServiceAssembly.h"
#include "Common/Services/ImageServiceAssembly.h"
#include "Common/Services/UploadServiceAssembly.h"

namespace {
using Log = std::vector<std::string>;
using Answers = std::map<std::string, AppDelegateService::Answer>;

// A service that writes "name.callback" for every callback it receives. It answers each question the way `answers`
// says, and implements a question only when `answers` has an entry for it.
class RecordingService final : public AppDelegateService {
public:
    // Without answers the service implements no question, but it still records the callbacks that
    // have no answer.
    RecordingService(std::string name, std::shared_ptr<Log> log, Answers answers = {})
        : name_(std::move(name)), log_(std::move(log)), answers_(std::move(answers)) {}

    void applicationDidFinishLaunching(UIApplication&) override { note("didFinishLaunching"); }
    Answer willFinishLaunchingWithOptions(UIApplication&, const std::optional<UIApplicationLaunchOptions>&) override {
        return ask("willFinishLaunchingWithOptions");
    }
    Answer didFinishLaunchingWithOptions(UIApplication&, const std::optional<UIApplicationLaunchOptions>&) override {
        return ask("didFinishLaunchingWithOptions");
    }
    void applicationDidBecomeActive(UIApplication&) override { note("didBecomeActive"); }
    void applicationWillResignActive(UIApplication&) override { note("willResignActive"); }
    Answer openURL(UIApplication&, const URL& url, const UIApplicationOpenURLOptions&) override {
        // The URL follows the name after a space, so it shows in the log while ask still finds the
        // answer under "openURL".
        return ask("openURL " + url.absoluteString());
    }
    void applicationDidReceiveMemoryWarning(UIApplication&) override { note("didReceiveMemoryWarning"); }
    void applicationWillTerminate(UIApplication&) override { note("willTerminate"); }
    void applicationSignificantTimeChange(UIApplication&) override { note("significantTimeChange"); }
    void willChangeStatusBarOrientation(UIApplication&, UIInterfaceOrientation orientation, double duration) override {
        // std::to_string writes a double with six decimals, so a duration of 0.5 is logged as
        // "0.500000".
        note("willChangeStatusBarOrientation " + std::to_string(static_cast<int>(orientation)) + " " +
             std::to_string(duration));
    }
    void didChangeStatusBarOrientation(UIApplication&, UIInterfaceOrientation old) override {
        note("didChangeStatusBarOrientation " + std::to_string(static_cast<int>(old)));
    }
    void didRegisterForRemoteNotificationsWithDeviceToken(UIApplication&,
                                                          const std::vector<std::uint8_t>& token) override {
        // Only the token's length is logged: the bytes {1, 2, 3} give "3".
        note("didRegisterForRemoteNotifications " + std::to_string(token.size()));
    }
    void didFailToRegisterForRemoteNotificationsWithError(UIApplication&, const platform::Error& error) override {
        note("didFailToRegisterForRemoteNotifications " + error.description());
    }
    void applicationShouldRequestHealthAuthorization(UIApplication&) override { note("shouldRequestHealth"); }
    void applicationDidEnterBackground(UIApplication&) override { note("didEnterBackground"); }
    void applicationWillEnterForeground(UIApplication&) override { note("willEnterForeground"); }
    void applicationProtectedDataWillBecomeUnavailable(UIApplication&) override { note("protectedDataWillGo"); }
    void applicationProtectedDataDidBecomeAvailable(UIApplication&) override { note("protectedDataCame"); }
    Answer shouldAllowExtensionPointIdentifier(UIApplication&, const std::string& identifier) override {
        return ask("shouldAllowExtensionPoint " + identifier);
    }
    Answer willContinueUserActivityWithType(UIApplication&, const std::string& type) override {
        return ask("willContinueUserActivity " + type);
    }
    void didFailToContinueUserActivityWithType(UIApplication&, const std::string& type,
                                               const platform::Error& error) override {
        note("didFailToContinueUserActivity " + type + " " + error.description());
    }
    void didUpdateUserActivity(UIApplication&, const NSUserActivity& activity) override {
        note("didUpdateUserActivity " + activity.activityType);
    }

private:
    void note(const std::string& callback) { log_->push_back(name_ + "." + callback); }
    Answer ask(const std::string& question) {
        const auto answer = answers_.find(question.substr(0, question.find(' ')));
        // Returning before note keeps an unimplemented question out of the log, which lets the
        // tests count the log's entries as the number of implementing services.
        if (answer == answers_.end()) return std::nullopt;
        note(question);
        return answer->second;
    }

    std::string name_;
    // Shared with the test and with the other services of the list, so entries of different
    // services stand in the order they were made.
    std::shared_ptr<Log> log_;
    Answers answers_;
};

class ListedManager final : public AppDelegateManager {
public:
    explicit ListedManager(Services list) : list_(std::move(list)) {}
    // Open to the tests so that one of them can change the list after the manager has read it.
    Services list_;
    int reads = 0;
    Services services() override {
        // Counts every read, so a manager that asked for its list on each callback would be
        // noticed.
        ++reads;
        return list_;
    }
};

// These names must match the first word that RecordingService passes to ask, because they serve as
// keys of its answers as well as arguments of askManager.
const std::vector<std::string> questions = {"willFinishLaunchingWithOptions", "didFinishLaunchingWithOptions",
                                            "openURL", "willContinueUserActivity", "shouldAllowExtensionPoint"};

bool askManager(AppDelegateManager& manager, const std::string& question) {
    auto& application = UIApplication::shared();
    if (question == "willFinishLaunchingWithOptions") return manager.willFinishLaunchingWithOptions(application, {});
    if (question == "didFinishLaunchingWithOptions") return manager.didFinishLaunchingWithOptions(application, {});
    // The parsed URL is dereferenced without a check, so the text here has to be one that
    // fromString accepts.
    if (question == "openURL") return manager.openURL(application, *URL::fromString("orvelle://open"), {});
    if (question == "willContinueUserActivity") return manager.willContinueUserActivityWithType(application, "web");
    // Any name not matched above ends here, so a new question needs its own line or it would be
    // asked as the extension-point question.
    return manager.shouldAllowExtensionPointIdentifier(application, "keyboard");
}
}  // namespace

TEST(AppDelegateManager, passesEveryCallbackToEveryServiceInListOrderWithItsValues) {
    const auto log = std::make_shared<Log>();
    Answers all;
    // A false entry still makes the question implemented, so both services log all five questions.
    // A missing entry would leave them silent.
    for (const auto& question : questions) all[question] = false;
    ListedManager manager({std::make_shared<RecordingService>("A", log, all),
                           std::make_shared<RecordingService>("B", log, all)});
    auto& application = UIApplication::shared();
    const platform::Error error = platform::GenericError{"boom"};

    manager.applicationDidFinishLaunching(application);
    // The loop follows the order of the questions list, and the expected log below has to name the
    // five in that same order.
    for (const auto& question : questions) askManager(manager, question);
    manager.applicationDidBecomeActive(application);
    manager.applicationWillResignActive(application);
    manager.applicationDidReceiveMemoryWarning(application);
    manager.applicationWillTerminate(application);
    manager.applicationSignificantTimeChange(application);
    manager.willChangeStatusBarOrientation(application, UIInterfaceOrientation::landscapeLeft, 0.5);
    manager.didChangeStatusBarOrientation(application, UIInterfaceOrientation::portrait);
    manager.didRegisterForRemoteNotificationsWithDeviceToken(application, {1, 2, 3});
    manager.didFailToRegisterForRemoteNotificationsWithError(application, error);
    manager.applicationShouldRequestHealthAuthorization(application);
    manager.applicationDidEnterBackground(application);
    manager.applicationWillEnterForeground(application);
    manager.applicationProtectedDataWillBecomeUnavailable(application);
    manager.applicationProtectedDataDidBecomeAvailable(application);
    manager.didFailToContinueUserActivityWithType(application, "web", error);
    manager.didUpdateUserActivity(application, NSUserActivity{"web", std::nullopt});

    // The texts carry the values passed above: orientation 4 is landscapeLeft, 1 is portrait, 3 is
    // the token's length and "boom" is the error's description. A callback that dropped or mixed
    // up its arguments would change its text.
    const std::vector<std::string> callbacks = {
        "didFinishLaunching", "willFinishLaunchingWithOptions", "didFinishLaunchingWithOptions",
        "openURL orvelle://open", "willContinueUserActivity web", "shouldAllowExtensionPoint keyboard",
        "didBecomeActive", "willResignActive", "didReceiveMemoryWarning", "willTerminate", "significantTimeChange",
        "willChangeStatusBarOrientation 4 0.500000", "didChangeStatusBarOrientation 1",
        "didRegisterForRemoteNotifications 3", "didFailToRegisterForRemoteNotifications boom", "shouldRequestHealth",
        "didEnterBackground", "willEnterForeground", "protectedDataWillGo", "protectedDataCame",
        "didFailToContinueUserActivity web boom", "didUpdateUserActivity web"};
    Log expected;
    // A and B alternate for each callback, so the test fails if the order of services is reversed
    // or if one of them misses a callback.
    for (const auto& callback : callbacks) {
        expected.push_back("A." + callback);
        expected.push_back("B." + callback);
    }
    EXPECT_EQ(*log, expected);
}

// Each case: the answer of each service in list order (none: the service does not implement the question), then
// the combined answer of the four ordinary questions and of the extension-point question.
TEST(AppDelegateManager, combinesTheAnswersOfAllServicesByItsTwoRules) {
    struct Case {
        std::vector<AppDelegateService::Answer> answers;
        bool anyTrue;
        bool extensionPointAllowed;
    };
    // The mixed rows come in both orders, false with none and none with false, to show that
    // position does not matter. In the row true, false, true the false in the middle must not
    // clear the result.
    const Case cases[] = {
        {{}, false, false},
        {{std::nullopt}, false, true},
        {{false}, false, false},
        {{true}, true, true},
        {{true, false, true}, true, true},
        {{false, false}, false, false},
        {{false, std::nullopt}, false, true},
        {{std::nullopt, false}, false, true},
        {{std::nullopt, true}, true, true},
    };
    for (const auto& [answers, anyTrue, extensionPointAllowed] : cases) {
        for (const auto& question : questions) {
            const auto log = std::make_shared<Log>();
            AppDelegateManager::Services services;
            std::size_t implementers = 0;
            for (const auto& answer : answers) {
                Answers implemented;
                // This tests whether there is an answer, not what it is: a service that answers
                // false is counted as an implementer too.
                if (answer) {
                    implemented[question] = answer;
                    ++implementers;
                }
                // All services share the name "S" because this test only counts log entries and
                // does not look at who wrote them.
                services.push_back(std::make_shared<RecordingService>("S", log, implemented));
            }
            // A manager keeps the list it has read, so each pair of case and question gets its own
            // manager, with a fresh log to count from.
            ListedManager manager(services);
            const bool expected = question == "shouldAllowExtensionPoint" ? extensionPointAllowed : anyTrue;
            EXPECT_EQ(askManager(manager, question), expected) << question << " with " << answers.size() << " services";
            // This catches a walk that stops early: true, false, true must leave three entries,
            // where stopping at the first true would leave one.
            EXPECT_EQ(log->size(), implementers) << question << ": every implementing service is asked";
        }
    }
}

TEST(AppDelegateManager, readsItsServicesOnceOnTheFirstCallback) {
    const auto log = std::make_shared<Log>();
    ListedManager manager({std::make_shared<RecordingService>("A", log)});
    // Building the manager must not read the list yet.
    EXPECT_EQ(manager.reads, 0);
    manager.applicationDidBecomeActive(UIApplication::shared());
    // The list has been read by now, so B comes too late and must not appear in the log, although
    // two more callbacks follow.
    manager.list_.push_back(std::make_shared<RecordingService>("B", log));
    manager.applicationDidBecomeActive(UIApplication::shared());
    manager.applicationWillResignActive(UIApplication::shared());
    EXPECT_EQ(manager.reads, 1);
    EXPECT_EQ(*log, (Log{"A.didBecomeActive", "A.didBecomeActive", "A.willResignActive"}));
}

TEST(AppDelegateManager, aServiceThatImplementsNothingReceivesNothingAndBreaksNothing) {
    // Overrides nothing, so every call lands in the base class's own bodies. It can be created
    // only as long as AppDelegateService has no pure virtual method.
    class Silent final : public AppDelegateService {};
    ListedManager manager({std::make_shared<Silent>()});
    auto& application = UIApplication::shared();
    manager.applicationDidFinishLaunching(application);
    manager.applicationWillTerminate(application);
    // The same silence gives opposite results: the two ordinary questions come out false and the
    // extension-point question true.
    EXPECT_FALSE(manager.didFinishLaunchingWithOptions(application, {}));
    EXPECT_FALSE(manager.openURL(application, *URL::fromString("orvelle://open"), {}));
    EXPECT_TRUE(manager.shouldAllowExtensionPointIdentifier(application, "keyboard"));
}

TEST(AppDelegate, ownsOneContainerWithTheAppsRegistrations) {
    AppDelegate delegate;
    const auto container = delegate.container();
    // Compares the pointers, so a second call that built another container would fail here even if
    // its registrations were the same.
    EXPECT_EQ(delegate.container(), container);
    EXPECT_EQ(delegate.window, nullptr);
    EXPECT_TRUE(container->resolve<AppConfigServiceAssembly>().build());
    EXPECT_TRUE(container->resolve<EnvironmentServiceAssembly>().build());
    // Two separate resolves must lead to the same upload service, so its users share one object.
    EXPECT_EQ(container->resolve<UploadServiceAssembly>().build(), container->resolve<UploadServiceAssembly>().build());
    // Both results are alive during the comparison, so unequal pointers do mean two image services
    // and not one address used twice.
    EXPECT_NE(container->resolve<ImageServiceAssembly>().build(), container->resolve<ImageServiceAssembly>().build());
    EXPECT_NE(container->resolve<AppConfigServiceAssembly>().build(),
              container->resolve<AppConfigServiceAssembly>().build());
    // A resolved assembly points back to the container it came from, which lets it resolve others
    // from the same registrations.
    EXPECT_EQ(container->resolve<AppConfigServiceAssembly>().container, container);
}
