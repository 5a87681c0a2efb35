#include "Automation/UIApplicationMain.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "Automation/AutomationScript.h"
#include "Dispatch/DispatchQueue.h"
#include "Dispatch/MainRunLoop.h"
#include "Dispatch/ManualClock.h"
#include "UIKit/UIApplication.h"

namespace {
[[noreturn]] void exitWith(int status) {
    UIApplication::shared().terminate();
    std::cout.flush();
    std::fflush(nullptr);
    // Worker threads live as long as the process; leaving without static destructors keeps them from running
    // against destroyed objects.
    std::_Exit(status);
}

void runScript(const std::string& path, const std::vector<platform::AutomationCommand>& commands) {
    std::ifstream file(path);
    if (!file) {
        std::cerr << "Cannot read the automation script '" << path << "'" << std::endl;
        exitWith(1);
    }
    platform::AutomationDriver driver;
    exitWith(platform::AutomationScript::run(file, driver, std::cout, std::cerr, commands));
}
}  // namespace

int UIApplicationMain(int argc, char** argv, const std::function<std::shared_ptr<UIApplicationDelegate>()>& makeDelegate,
                      std::vector<platform::AutomationCommand> scriptCommands) {
    platform::Settings::shared().parseArguments(argc, argv);
    if (platform::Settings::shared().value(clockSetting) == "manual") platform::ManualClock::install();
    auto& application = UIApplication::shared();
    application.setDelegate(makeDelegate ? makeDelegate() : nullptr);
    application.launch();
    DispatchQueue::main().async([] { UIApplication::shared().activate(); });
    if (const auto script = platform::Settings::shared().value(scriptSetting); !script.empty()) {
        DispatchQueue::main().async(
            [script, commands = std::move(scriptCommands)] { runScript(script, commands); });
    }
    platform::MainRunLoop::run();
    return 0;
}
