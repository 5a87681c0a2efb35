#include "Automation/UIApplicationMain.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "Automation/AutomationScript.h"
#include "Dispatch/DispatchQueue.h"
#include "Dispatch/MainRunLoop.h"
#include "Dispatch/ManualClock.h"
#include "Render/ScreenRecorder.h"
#include "Text/FontLibrary.h"
#include "UIKit/UIApplication.h"
#include "Window/DesktopAudio.h"
#include "Window/DesktopWindow.h"

namespace {
[[noreturn]] void exitWith(int status) {
    UIApplication::shared().terminate();
    std::cout.flush();
    std::fflush(nullptr);
    // Worker threads live as long as the process; leaving without static destructors keeps them from running
    // against destroyed objects.
    std::_Exit(status);
}

// Writes the key window into the recorder's folder when it changed; nothing without a recorder or a window.
void record(platform::ScreenRecorder* recorder) {
    const auto window = UIWindow::keyWindow();
    if (!recorder || !window) return;
    if (const auto error = recorder->capture(*window)) std::cerr << error->description() << std::endl;
}

void runScript(const std::string& path, const std::vector<platform::AutomationCommand>& commands,
               platform::ScreenRecorder* recorder) {
    std::ifstream file(path);
    if (!file) {
        std::cerr << "Cannot read the automation script '" << path << "'" << std::endl;
        exitWith(1);
    }
    platform::AutomationDriver driver;
    driver.settle();
    record(recorder);
    exitWith(platform::AutomationScript::run(file, driver, std::cout, std::cerr, commands,
                                             [recorder] { record(recorder); }));
}

// The desktop window's touches and typing, done by the driver on the key window. What a person does where it does
// nothing (a touch before a window is shown, typing with no text view being edited) is let go.
class DriverInput final : public platform::WindowInput {
public:
    void touchDown(CGPoint point) override { attempt([&] { driver_.touchDown(point); }); }
    void touchMove(CGPoint point) override { attempt([&] { driver_.touchMove(point); }); }
    void touchUp(CGPoint point) override { attempt([&] { driver_.touchUp(point); }); }
    void scroll(CGPoint point, CGPoint movement) override { attempt([&] { driver_.scrollAt(point, movement); }); }
    void typeText(const std::string& text) override { attempt([&] { driver_.typeFocused(text); }); }
    void deleteBackward() override { attempt([&] { driver_.backspace(); }); }
    void settle() { driver_.settle(); }

private:
    template <class Action>
    static void attempt(Action action) {
        try {
            action();
        } catch (const platform::AutomationError&) {
        }
    }
    platform::AutomationDriver driver_;
};

// The players' sound on the machine's audio device; none (silent players) when it has none. Only the desktop window
// is heard: headless runs and scripts are silent.
std::unique_ptr<platform::DesktopAudio> openSound() {
    auto opened = platform::DesktopAudio::open();
    if (const auto* error = std::get_if<platform::Error>(&opened)) {
        std::cerr << error->description() << "; playing without sound" << std::endl;
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<platform::DesktopAudio>>(opened));
}

// Shows the screen in a desktop window until it is closed: each turn runs the main queue for a frame's time, hands
// on what the person did, lays out and draws what changed. Without a display the app runs without a window.
void runInWindow(platform::ScreenRecorder* recorder) {
    auto opened = platform::DesktopWindow::open(UIScreen::main().bounds().size, "Orvelle");
    if (const auto* error = std::get_if<platform::Error>(&opened)) {
        std::cerr << error->description() << "; running without a window" << std::endl;
        platform::MainRunLoop::run();
        return;
    }
    const auto window = std::move(std::get<std::unique_ptr<platform::DesktopWindow>>(opened));
    constexpr auto frameTime = std::chrono::milliseconds(16);
    DriverInput input;
    while (window->handleEvents(input)) {
        platform::MainRunLoop::runUntil([] { return false; }, frameTime);
        input.settle();
        if (const auto key = UIWindow::keyWindow()) window->present(*key);
        record(recorder);
    }
    exitWith(0);
}
}  // namespace

int UIApplicationMain(int argc, char** argv, const std::function<std::shared_ptr<UIApplicationDelegate>()>& makeDelegate,
                      std::vector<platform::AutomationCommand> scriptCommands) {
    platform::Settings::shared().parseArguments(argc, argv);
    if (platform::Settings::shared().value(platform::clockSetting) == "manual") platform::ManualClock::install();
    const auto script = platform::Settings::shared().value(platform::scriptSetting);
    const bool inWindow = script.empty() && platform::Settings::shared().value(platform::windowSetting) == "on";
    // Lives as long as the process; opened before launching, so that the first screen's video is heard.
    static std::unique_ptr<platform::DesktopAudio> sound;
    if (inWindow) sound = openSound();
    auto& application = UIApplication::shared();
    application.setDelegate(makeDelegate ? makeDelegate() : nullptr);
    application.launch();
    // The first screen's text would otherwise wait for the system's font configuration to load; a launch waits for
    // its first replies meanwhile.
    DispatchQueue::global().async([] { platform::FontLibrary::loadSystemFonts(); });
    DispatchQueue::main().async([] { UIApplication::shared().activate(); });
    // Lives as long as the process, which ends with _Exit.
    static std::unique_ptr<platform::ScreenRecorder> recorder;
    if (const auto folder = platform::Settings::shared().value(platform::screenshotsSetting); !folder.empty()) {
        recorder = std::make_unique<platform::ScreenRecorder>(folder, UIScreen::main().scale());
    }
    if (!script.empty()) {
        DispatchQueue::main().async([script, commands = std::move(scriptCommands)] {
            runScript(script, commands, recorder.get());
        });
    } else if (inWindow) {
        runInWindow(recorder.get());
        return 0;
    }
    platform::MainRunLoop::run();
    return 0;
}
