#pragma once

#include <optional>

#include "Dispatch/Lazy.h"
#include "Foundation/URL.h"

// The environment's server address, made on first use. The app registers its assembly but never builds it.
class EnvironmentService {
public:
    const std::optional<URL>& apiURL() { return apiURL_.get(); }

private:
    // No address is configured for it: the requests take theirs from their own definitions.
    Lazy<std::optional<URL>> apiURL_{[] { return std::optional<URL>(); }};
};
