#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace platform {

// The loop that runs the main queue's work on the main thread. The app runs it for its whole life (run); tests run
// it in steps. Every operation here must be called on the main thread.
namespace MainRunLoop {
// Runs the main queue until stop() is called from any thread.
void run();
void stop();

// Runs the work that is on the main queue now and what that work adds, until the queue is empty; returns how many
// items ran.
std::size_t drain();

// Runs the main queue until `condition` holds, waiting for work from other threads for at most `timeout` of real
// time in all; true when the condition came to hold. The clock is not moved.
bool runUntil(const std::function<bool()>& condition,
              std::chrono::milliseconds timeout = std::chrono::seconds(30));

// True when nothing more happens unless the clock moves: the main queue is empty and no background work or request is
// in flight (BackgroundActivity) beyond `held` requests that a server holds unanswered on purpose (they end when a
// timeout on the clock gives up on them).
bool isIdle(std::size_t held = 0);
}  // namespace MainRunLoop

}  // namespace platform
