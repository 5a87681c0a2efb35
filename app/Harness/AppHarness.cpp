#include "Harness/AppHarness.h"

#include <fstream>
#include <stdexcept>

#include "Common/Network/tests/StandinTest.h"
#include "Common/Network/tests/WireTestSupport.h"
#include "Common/Services/AppConfigKey.h"
#include "Dispatch/BackgroundActivity.h"
#include "Dispatch/MainRunLoop.h"
#include "Network/NetworkSettings.h"
#include "Resources/R.h"
#include "SDKs/Recorder.h"
#include "TestSupport/ManualClockScope.h"
#include "TestSupport/ScratchFolder.h"
#include "UIKit/SystemPrompt.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UINavigationController.h"
#include "UIKit/UIStoryboard.h"
#include "standin/ImageFactory.h"
#include "standin/ImageStore.h"

namespace harness {

namespace {
constexpr auto pickerFolderSetting = "picker-source-dir";

// The resource bundle, the device and the prompt answers, while the harness lives.
test_support::SettingOverrides appSettings(const AppOptions& options) {
    std::vector<std::string> promptSettings;
    for (const auto& [kind, answer] : options.promptAnswers) promptSettings.push_back("prompt-" + kind);
    std::vector<std::pair<std::string_view, std::string>> values{{"resources-dir", ORVELLE_RESOURCE_BUNDLE},
                                                                 {"device", options.device}};
    auto name = promptSettings.begin();
    for (const auto& [kind, answer] : options.promptAnswers) values.emplace_back(*name++, answer);
    return test_support::SettingOverrides(values);
}

// Longer than the start-up's loads can take when each of them runs almost out of time.
constexpr double startUpWaitSeconds = 60;

// The app's window has shown what its routing put there: a flow presented over the launch screen, or another root.
bool hasLeftLaunchScreen(const std::shared_ptr<UIWindow>& window) {
    if (!window) return true;
    const auto stack = std::dynamic_pointer_cast<UINavigationController>(window->rootViewController());
    if (!stack || stack->presentedViewController()) return true;
    const auto& root = stack->viewControllers().front();
    return !root->storyboard() || root->storyboard()->name() != R::storyboard::LaunchScreen::name;
}

void drawPickerPhotos(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    std::filesystem::create_directories(folder);
    for (const auto& name : names) {
        const auto spec = standin::ImageSpec::parse("/img/" + name);
        if (!spec) throw std::invalid_argument("A picker photo is named NAME_WxH.jpg or NAME_WxH.png, not " + name);
        std::ofstream(folder / name, std::ios::binary)
            << standin::drawPicture(spec->name, spec->width, spec->height, spec->format).bytes;
    }
}
}  // namespace

// What the harness changes around the app, put back when it ends.
struct AppHarness::Environment {
    explicit Environment(const AppOptions& options) : settings(appSettings(options)) {}

    test_support::ScratchFolder folder{
        {"config-dir", "cache-dir", "pictures-dir", "photo-library-dir", pickerFolderSetting, "share-dir"}};
    test_support::SettingOverrides settings;
    test_support::ManualClockScope clock;
    std::optional<LoopbackSettings> loopback;
    std::optional<test_support::SettingOverrides> transport;
};

AppHarness::AppHarness(AppOptions options)
    : environment_(std::make_unique<Environment>(options)),
      clock_(environment_->clock.shared()),
      server_(startedStandin(std::move(options.server))) {
    const bool https = server_->serverRoot().starts_with("https:");
    environment_->loopback.emplace("localhost:" + std::to_string(server_->port()), https ? "https" : "http");
    if (https) {
        environment_->transport.emplace(std::vector<std::pair<std::string_view, std::string>>{
            {platform::caFileSetting.name, options.caFile}, {platform::plainHttpSetting.name, "off"}});
    }
    drawPickerPhotos(environment_->folder / pickerFolderSetting, options.pickerPhotos);
    driver_.addClockFollower([server = server_.get()](double seconds) { server->advanceTime(seconds); });
    driver_.setHeldRequests([server = server_.get()] { return server->heldRequestPorts(); });
    for (const auto& [endpoint, fault] : options.launchFaults) server_->injectFault(endpoint, fault);
    if (options.prepareConfig) {
        const auto configFolder = environment_->folder / "config-dir";
        std::filesystem::create_directories(configFolder);
        options.prepareConfig(configFolder);
    }
    if (options.laterRun) UserDefaults::standard().set(true, rawValue(AppConfigKey::onboardingWasShown));
    launch();
}

AppHarness::~AppHarness() {
    stage_.reset();
    UIApplication::shared().setDelegate(nullptr);
    platform::SystemPrompts::dismissAll();
    // The app's work off the main thread (image downloads and decodes writing to the cache, requests) ends before
    // its folders and its clock are put back: stopping the stand-in ends the requests it holds.
    server_->stop();
    platform::MainRunLoop::runUntil([] { return platform::BackgroundActivity::inFlight() == 0; });
}

void AppHarness::launch() {
    // As in a new process, the SDKs remember nothing of an earlier run.
    platform::detail::resetSDKRecords();
    app_ = std::make_shared<AppDelegate>();
    auto& application = UIApplication::shared();
    application.setDelegate(app_);
    application.launch();
    application.activate();
    const auto window = UIWindow::keyWindow();
    driver_.waitUntil([&] { return hasLeftLaunchScreen(window); }, startUpWaitSeconds,
                      [] { return std::string("The app did not route from its launch screen"); });
    // What the first screen sends as it appears (the install notice) belongs to the launch too.
    driver_.letWorkFinish();
    launchRequests_ = server_->requests();
    server_->clearRequests();
}

void AppHarness::relaunch() {
    stage_.reset();
    UIApplication::shared().setDelegate(nullptr);
    app_.reset();
    // A new process: no prompt of the last one waits.
    platform::SystemPrompts::dismissAll();
    launch();
}

const std::filesystem::path& AppHarness::folder() const { return environment_->folder.root(); }

}  // namespace harness
