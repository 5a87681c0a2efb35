#pragma once

#include <optional>

#include "Foundation/URL.h"

// The environment's server address. The app registers the assembly but never builds the service, and no address is
// configured for it: every request takes its address from its own definition.
class EnvironmentService {
public:
    std::optional<URL> apiURL;
};
