/*
 * Exercises DispatchGroup through its notifications, its plain and deadline waits, and its check
 * on unbalanced leaves. Tests that need the main queue run it themselves through MainRunLoop;
 * tests with deadlines install a manual clock, so the five and sixty second limits cost no real
 * waiting.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Dispatch/DispatchGroup.h"
#include "Dispatch/MainRunLoop.h"
#include "Dispatch/Thread.h"
#include "TestSupport/ManualClockScope.h"

TEST(DispatchGroup, notifiesOnTheMainQueueOnceAllParallelWorkHasLeft) {
    DispatchGroup group;
    std::atomic<int> done = 0;
    bool notifiedOnMain = false;
    // Stays -1 until the notification runs, which is what ends runUntil. A plain int is enough
    // because both the notification and the condition run on the main thread.
    int doneWhenNotified = -1;
    for (int index = 0; index < 10; ++index) {
        group.enter();
        DispatchQueue::global().async([group, &done]() mutable {
            // Counted before leaving, so the notification, which needs all ten leaves, must read
            // 10.
            ++done;
            group.leave();
        });
    }
    group.notify(DispatchQueue::main(), [&] {
        notifiedOnMain = platform::Thread::isMainThread();
        doneWhenNotified = done;
    });
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return doneWhenNotified >= 0; }));
    EXPECT_EQ(doneWhenNotified, 10);
    EXPECT_TRUE(notifiedOnMain);
}

TEST(DispatchGroup, notifyOnAnIdleGroupRunsAtOnce) {
    DispatchGroup group;
    bool ran = false;
    group.notify(DispatchQueue::main(), [&] { ran = true; });
    // drain() does not wait for other threads, so this passes only if notify() has already put the
    // work on the main queue.
    platform::MainRunLoop::drain();
    EXPECT_TRUE(ran);
}

TEST(DispatchGroup, waitWithADeadlineGivesUpWhenTheClockPassesIt) {
    const test_support::ManualClockScope clock;
    DispatchGroup group;
    group.enter();
    std::atomic<int> result = -1;
    std::thread waiter([&] { result = group.wait(DispatchTime::now() + 5.0) ? 1 : 0; });
    // The waiter must have computed its deadline before the clock moves. Advancing first would let
    // it read 5 as the present and wait for 10, which nothing here reaches.
    ASSERT_TRUE(clock->waitForPendingTimers(1, std::chrono::seconds(30)));
    clock->advance(5.0);
    waiter.join();
    EXPECT_EQ(result, 0);
    group.leave();
}

TEST(DispatchGroup, waitReturnsWhenTheLastWorkLeaves) {
    const test_support::ManualClockScope clock;
    DispatchGroup group;
    group.enter();
    group.enter();
    std::atomic<bool> plainWaitReturned = false;
    std::atomic<int> deadlineWaitResult = -1;
    std::thread plainWaiter([&] {
        group.wait();
        plainWaitReturned = true;
    });
    std::thread deadlineWaiter([&] { deadlineWaitResult = group.wait(DispatchTime::now() + 60.0) ? 1 : 0; });
    // The deadline's timer shows that the second waiter is waiting.
    ASSERT_TRUE(clock->waitForPendingTimers(1, std::chrono::seconds(30)));
    // Leaves one of two entries, so neither waiter may return yet.
    group.leave();
    EXPECT_FALSE(plainWaitReturned) << "one piece of work is still in flight";
    EXPECT_EQ(deadlineWaitResult, -1);
    group.leave();
    plainWaiter.join();
    deadlineWaiter.join();
    EXPECT_TRUE(plainWaitReturned);
    EXPECT_EQ(deadlineWaitResult, 1) << "the work left before the deadline";
    EXPECT_EQ(clock->pendingTimerCount(), 0u) << "the deadline's timer is cancelled";
}

TEST(DispatchGroupDeathTest, unbalancedLeaveStopsTheProgram) {
    DispatchGroup group;
    // The statement runs in a child process, which is expected to die; the message is matched as a
    // regular expression, hence the escaped parentheses.
    EXPECT_DEATH(group.leave(), "Unbalanced call to DispatchGroup::leave\\(\\)");
}
