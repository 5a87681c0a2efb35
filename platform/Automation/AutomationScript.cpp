/*
 * Runs a script line by line: each line is split into a command name and its arguments, the name
 * is looked up, and the command runs against the driver. A failure in the lookup, the argument
 * check or the command itself travels up as an AutomationError to the loop, which reports the line
 * number and ends the run. Other exception types pass through to the caller.
 */
#include "Automation/AutomationScript.h"

#include <istream>
#include <ostream>
#include <string>

namespace platform {

namespace {
// Built-in commands are searched first, so an extra command that shares a built-in name is not
// reached.
const AutomationCommand* commandNamed(const std::string& name, const std::vector<AutomationCommand>& extra) {
    for (const auto* commands : {&automationCommands(), &extra}) {
        for (const auto& command : *commands) {
            if (command.name == name) return &command;
        }
    }
    return nullptr;
}

void runLine(std::string_view line, AutomationDriver& driver, std::ostream& out,
             const std::vector<AutomationCommand>& extra) {
    const auto [name, rest] = commandName(line);
    if (name.empty()) return;
    const auto* command = commandNamed(name, extra);
    if (!command) throw AutomationError{"Unknown command '" + name + "'"};
    const CommandArguments arguments(rest, command->usage);
    if (arguments.size() < command->minimumArguments || arguments.size() > command->maximumArguments) {
        arguments.refuse();
    }
    command->run(arguments, driver, out);
}
}  // namespace

namespace AutomationScript {

int run(std::istream& script, AutomationDriver& driver, std::ostream& out, std::ostream& errors,
        const std::vector<AutomationCommand>& extra, const std::function<void()>& afterEachCommand) {
    std::string line;
    for (std::size_t number = 1; std::getline(script, line); ++number) {
        // getline splits at the newline only, so a script with CRLF endings would otherwise carry
        // a '\r' into the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            runLine(line, driver, out, extra);
            if (afterEachCommand) afterEachCommand();
        } catch (const AutomationError& error) {
            errors << "script line " << number << ": " << error.what() << std::endl;
            return 1;
        }
    }
    return 0;
}

}  // namespace AutomationScript

}  // namespace platform
