#pragma once

#include <string_view>

namespace platform {

// The app's console: whole lines, never interleaved between threads.
namespace Console {
// A line of the program's own output, on standard output.
void print(std::string_view line);
// A problem the program recovered from, on standard error.
void warning(std::string_view line);
}  // namespace Console

}  // namespace platform
