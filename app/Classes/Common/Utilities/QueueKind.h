#pragma once

#include <cstdint>
#include <functional>

#include "Dispatch/DispatchTime.h"

// Where work runs: the main queue, or the global queue of a quality of service.
enum class QueueKind : std::uint8_t { main, userInitiated, default_, utility, background };

// Submits `work` once, asynchronously, to the queue the kind names, and returns at once.
void performOnQueue(std::function<void()> work, QueueKind kind);

// Submits `work` to the main queue to run once `delay` seconds have passed from now.
void performAfter(TimeInterval delay, std::function<void()> work);
