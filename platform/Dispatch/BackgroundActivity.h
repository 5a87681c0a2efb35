#pragma once

#include <cstddef>

namespace platform {

// Counts the work that runs off the main thread and may still hand results to it: work on the global and serial
// queues, and requests in flight. Waiting on the manual clock reads it to tell an app that is still busy in real
// time (a reply on its way) from one that only waits for the clock to move.
namespace BackgroundActivity {

// Counts one piece of work while it (or a copy of it) lives.
class Token {
public:
    Token();
    Token(const Token&);
    Token& operator=(const Token&) = default;
    ~Token();
};

std::size_t inFlight();

}  // namespace BackgroundActivity

}  // namespace platform
