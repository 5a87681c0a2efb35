#pragma once

#include <optional>
#include <string>

#include "Foundation/URL.h"

// One card of the carousel: its caption and its video in the app's resources (none when the file is not there).
struct WelcomeMasterpieceItem {
    std::string title;
    std::optional<URL> url;
};
