#pragma once

#include <memory>

#include "Dispatch/DispatchQueue.h"
#include "Dispatch/DispatchTime.h"

// Counts work in flight: enter before each piece, leave after it; notify runs once the count is back at zero. Copies
// share one count, so closures can capture a group by value.
class DispatchGroup {
public:
    DispatchGroup();

    void enter();
    // Stops the program when it is not balanced by an earlier enter.
    void leave();
    // Submits `work` to `queue` when no work is in flight (at once when none is now); every notify fires once.
    void notify(DispatchQueue& queue, DispatchQueue::Work work);
    // Blocks until no work is in flight. Never on the main thread.
    void wait();
    // As wait, giving up when the current clock reaches `deadline`; false when it gave up.
    bool wait(DispatchTime deadline);

private:
    struct State;
    std::shared_ptr<State> state_;
};
