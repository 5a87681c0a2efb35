#pragma once

#include <functional>
#include <iosfwd>
#include <vector>

#include "Automation/AutomationCommands.h"

namespace platform {

// Runs automation commands (see automationCommands), one per line, and the `extra` commands a program adds; dumps
// go to `out`. The first failing line stops the run with "script line N: <what went wrong>" on `errors`.
namespace AutomationScript {
// 0 when every line succeeded, 1 otherwise. `afterEachCommand`, when given, runs after every command that ran.
int run(std::istream& script, AutomationDriver& driver, std::ostream& out, std::ostream& errors,
        const std::vector<AutomationCommand>& extra = {}, const std::function<void()>& afterEachCommand = nullptr);
}  // namespace AutomationScript

}  // namespace platform
