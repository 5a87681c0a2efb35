#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Automation/AutomationCommands.h"
#include "Core/Settings.h"
#include "UIKit/UIApplicationDelegate.h"

namespace platform {

// "real" (default) or "manual": the manual clock stands still until the automation script advances it.
inline constexpr Setting clockSetting{"clock", "real"};
// A file of automation commands (see AutomationScript) to run once the app has launched; the process then exits
// with the script's status. "/dev/stdin" reads them as they are typed. A script runs without a window.
inline constexpr Setting scriptSetting{"script", ""};
// "on": the screen is shown in a desktop window (see platform::DesktopWindow) until the window is closed; "off"
// (default): no window. Without a display the app says so and runs without one.
inline constexpr Setting windowSetting{"window", "off"};
// A folder to write a numbered PNG of the screen into each time it changes (see platform::ScreenRecorder).
inline constexpr Setting screenshotsSetting{"screenshots", ""};

}  // namespace platform

// The process entry of the app: reads the settings flags from the arguments, installs the manual clock when asked,
// makes the delegate, launches (will- and did-finish-launching), activates the app on the main queue and runs the
// main loop for good, until the script named by the setting "script" has run (with the program's own
// `scriptCommands` besides the driver's), or until the desktop window closes.
int UIApplicationMain(int argc, char** argv, const std::function<std::shared_ptr<UIApplicationDelegate>()>& makeDelegate,
                      std::vector<platform::AutomationCommand> scriptCommands = {});
