#pragma once

#include "standin/Endpoint.h"
#include "standin/Fault.h"
#include "standin/StandinOptions.h"

#include <string>
#include <utility>
#include <vector>

namespace standin {

struct CommandLine {
    StandinOptions options;
    std::vector<std::pair<Endpoint, Fault>> faults;  // injected before the first request
    bool quiet = false;                              // no line per request
    bool help = false;
};

// Reads the maker-standin arguments (without the program name); throws std::invalid_argument on a bad one.
CommandLine parseCommandLine(const std::vector<std::string> &arguments);

extern const char *const usageText;

}  // namespace standin
