#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "Automation/AutomationDriver.h"

namespace platform {

// The words of one command line after the command's name: split at blanks, a token with blanks written in double
// quotes (\" for a quote inside).
class CommandArguments {
public:
    // Throws AutomationError when a quote is not closed.
    CommandArguments(std::string_view line, std::string usage);

    std::size_t size() const { return words_.size(); }
    const std::string& operator[](std::size_t index) const { return words_.at(index); }
    double number(std::size_t index) const;
    // A count: a whole number from 0 to `maximum`.
    int count(std::size_t index, int maximum) const;
    // The line after the first `count` arguments, as written; one quoted token is unquoted.
    std::string rest(std::size_t count) const;
    // Throws "usage: ..." for arguments the command cannot take.
    [[noreturn]] void refuse() const;

private:
    std::string line_;  // after the command's name
    std::vector<std::string> words_;
    std::string usage_;
};

// One command of automation scripts; each calls the AutomationDriver method of the same job, so a script line and a
// C++ test do exactly the same.
struct AutomationCommand {
    std::string name;
    std::string usage;  // e.g. "tap QUERY [X Y]"
    std::size_t minimumArguments = 0;
    std::size_t maximumArguments = 0;
    std::function<void(const CommandArguments&, AutomationDriver&, std::ostream& out)> run;
};

// The driver's commands:
//   tap QUERY [X Y] | drag QUERY X1 Y1 X2 Y2 [SECONDS] | swipe QUERY left|right|up|down | swipe-back |
//   scroll-to QUERY | type QUERY TEXT | type-focused TEXT | backspace [COUNT] | alert TITLE | prompt KIND CHOICE |
//   pick FILE... | pick-cancel | advance SECONDS | let-work-finish | wait QUERY [SECONDS] |
//   wait-gone QUERY [SECONDS] | dump [QUERY] | dump-json [QUERY] | dump-rows LIST
// QUERY is an ElementQuery (quoted when it has blanks); points are in the element's coordinates; TEXT and TITLE are
// the rest of the line; FILE is the name of a file the photo picker offers; waits last 10 seconds by default.
const std::vector<AutomationCommand>& automationCommands();

// Splits a line into its command's name and the rest; an empty name for a blank line or a comment ("# ...").
std::pair<std::string, std::string_view> commandName(std::string_view line);

}  // namespace platform
