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

// Marks the calling thread, while it lives, as one that runs counted work (a queue's work item).
class WorkScope {
public:
    WorkScope();
    ~WorkScope();
    WorkScope(const WorkScope&) = delete;
    WorkScope& operator=(const WorkScope&) = delete;
};

// A thread running counted work that blocks until something else wakes it (a promise settling, a group emptying, a
// download ending) does not count while it waits: what it waits for counts on its own, or waits for the clock. Its
// waker counts it again as it wakes it, so that no moment passes between the result and the waiter's going on in
// which nothing counts. Both calls are made under the lock the waiter waits with: `suspend` by the waiting thread
// just before it blocks, `wake` by the waker (again, or without a suspend, it changes nothing). If nothing woke it,
// it counts again when it ends.
class BlockedWait {
public:
    BlockedWait() = default;
    ~BlockedWait();
    BlockedWait(const BlockedWait&) = delete;
    BlockedWait& operator=(const BlockedWait&) = delete;

    void suspend();
    void wake();

private:
    bool uncounted_ = false;
};

std::size_t inFlight();

}  // namespace BackgroundActivity

}  // namespace platform
