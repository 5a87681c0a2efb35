#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Foundation/URL.h"

// The whole body at `url`, downloaded while the calling thread waits; none when the request fails, times out (60 s
// without progress, on the current clock) or the server answers with a status outside 200-299. It blocks, so it
// must not run on the main thread: called there it stops the program.
std::optional<std::vector<std::uint8_t>> dataWithContentsOfURL(const URL& url);
