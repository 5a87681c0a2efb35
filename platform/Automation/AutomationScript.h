#pragma once

#include <iosfwd>

#include "Automation/AutomationDriver.h"

namespace platform {

// Runs driver commands, one per line; a token with blanks is written in double quotes:
//   tap ID | type ID TEXT | drag ID X1 Y1 X2 Y2 | swipe-back | alert TITLE | prompt KIND CHOICE | pick FILE... |
//   pick-cancel | advance SECONDS | wait ID [SECONDS] | dump | dump-json | # a comment
// ID is an accessibility identifier or a shown text; TEXT and TITLE are the rest of the line; FILE is the name of a
// file the photo picker offers. Dumps go to `out`.
// The first failing line stops the run with "script line N: <what went wrong>" on `errors`.
namespace AutomationScript {
// 0 when every line succeeded, 1 otherwise.
int run(std::istream& script, AutomationDriver& driver, std::ostream& out, std::ostream& errors);
}  // namespace AutomationScript

}  // namespace platform
