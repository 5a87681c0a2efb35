#pragma once

#include <source_location>
#include <string_view>

// Stops the program after printing "Fatal error: <message>: file <file>, line <line>" to standard error.
// Reserved for faults of internal use that no user action can cause.
[[noreturn]] void fatalError(std::string_view message,
                             std::source_location location = std::source_location::current());
