#pragma once

#include <chrono>
#include <functional>

#include "Automation/AutomationDriver.h"
#include "Dispatch/MainRunLoop.h"

namespace harness {

// Runs the main queue until `condition` holds, for at most `limit` of real time, then lets the screen settle; tells
// whether it held. For what arrives without the clock moving, such as an image downloaded over loopback.
inline bool waitUntil(platform::AutomationDriver& driver, const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const bool held = platform::MainRunLoop::runUntil(condition, limit);
    driver.settle();
    return held;
}

}  // namespace harness
