#pragma once

namespace platform::detail {
// Stops the program when called off the main thread; the interface model is not thread-safe.
void requireMainThread(const char* operation);
}  // namespace platform::detail
