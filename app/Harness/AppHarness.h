#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppDelegate/AppDelegate.h"
#include "Automation/AutomationDriver.h"
#include "Dispatch/ManualClock.h"
#include "Harness/ModuleStage.h"
#include "standin/MakerStandin.h"

namespace harness {

// What the app finds when it starts.
struct AppOptions {
    // The photo picker's source folder holds these files, drawn by the stand-in's picture factory from their names,
    // "NAME_WxH.jpg" or "NAME_WxH.png" (the same name, the same picture; different names look different).
    std::vector<std::string> pickerPhotos;
    // The user's answers to the system prompts, by kind ("photos", "tracking", "notifications"): "allow" or "deny".
    // A kind left out waits on screen for driver().answerPrompt.
    std::map<std::string, std::string> promptAnswers{
        {"photos", "allow"}, {"tracking", "allow"}, {"notifications", "allow"}};
    // The device profile (setting "device"): "phone", "phone-667", "phone-736" or "pad".
    std::string device = "phone";
    // The stand-in's options: latency, timings, onboarding; its clock is always the manual one. With TLS files
    // (server.tls) the app reaches it over HTTPS with plain HTTP off, else over plain HTTP.
    standin::StandinOptions server;
    // For an HTTPS stand-in: the PEM file of authorities the app trusts besides the system's (setting "ca-file").
    std::string caFile;
    // Whether the app has run before in these folders: false (a first run) shows the onboarding at launch, true the
    // tab screen.
    bool laterRun = false;
    // Prepares the app's config folder (given, made empty) before the app first starts: a damaged flags file, a file
    // where the folder should be.
    std::function<void(const std::filesystem::path& configFolder)> prepareConfig;
    // Faults of the stand-in in place before the app launches, to meet the start-up's failure paths.
    std::vector<std::pair<standin::Endpoint, standin::Fault>> launchFaults;
};

// The whole app in the test's process, as a person meets it: the real AppDelegate and its container, launched and
// active, on the manual clock, with data folders of its own, talking to the maker stand-in on loopback.
//
// - driver(): the finger, the keyboard and the user's answers (AutomationDriver). Its clock moves are the only
//   ones: each moves the app's manual clock and the stand-in's clock together, so orders progress on the server as
//   time passes in the app (driver().advance(90) finishes a wallpaper order).
// - server(): the stand-in, with its request record (requests, waitForRequests) and its faults (injectFault).
// - showModule<XxxAssembly>(): until the launch flow leads to a screen, puts a module built with the app's container
//   at the root of a navigation stack in a key window of its own. Once launching shows the app's own window, a test
//   starts from launch by leaving this call out.
//
// Launching (as relaunching) waits until the app has routed from its launch screen, on the clock as long as the
// start-up's timeouts allow, and then clears the stand-in's record: what the start-up sent is in launchRequests().
//
// One per test, on the main thread. Everything it changed (settings, clock, folders) is put back when it ends.
class AppHarness {
public:
    explicit AppHarness(AppOptions options = {});
    ~AppHarness();
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    platform::AutomationDriver& driver() { return driver_; }
    standin::MakerStandin& server() { return *server_; }
    platform::ManualClock& clock() { return *clock_; }
    AppDelegate& app() { return *app_; }
    const std::shared_ptr<DependencyContainer>& container() { return app_->container(); }
    // The test's own folder; the app's data folders are its subfolders named after their settings ("config-dir",
    // "cache-dir", "pictures-dir", "photo-library-dir", "picker-source-dir", "share-dir").
    const std::filesystem::path& folder() const;
    // What the app sent while it started, up to its routing.
    const std::vector<standin::RecordedRequest>& launchRequests() const { return launchRequests_; }

    // Ends the app as a killed process ends, without a callback, and starts it again in the same folders, against the
    // same server.
    void relaunch();

    // Shows the module of `Assembly`, its input written by `writeInput`, and gives the module.
    template <class Assembly, class WriteInput>
    auto showModule(WriteInput writeInput) {
        stage_ = std::make_shared<ModuleStage>(container());
        auto module = stage_->show<Assembly>(std::move(writeInput));
        driver_.settle();
        return module;
    }
    template <class Assembly>
    auto showModule() {
        return showModule<Assembly>([](auto&) {});
    }

private:
    void launch();

    struct Environment;
    std::unique_ptr<Environment> environment_;  // folders, settings and the clock, put back last
    std::shared_ptr<platform::ManualClock> clock_;
    std::unique_ptr<standin::MakerStandin> server_;
    std::shared_ptr<AppDelegate> app_;
    platform::AutomationDriver driver_;
    std::shared_ptr<ModuleStage> stage_;
    std::vector<standin::RecordedRequest> launchRequests_;
};

}  // namespace harness
