/*
 * Checks the main, global, serial and bounded queues for order, thread and degree of parallelism,
 * and BackgroundActivity for its count. Work reports back through locals captured by reference, so
 * a test has to see its items finish before it returns. Most waits go through runUntil(), which
 * also runs the main queue; delayed work uses a manual clock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "Dispatch/BackgroundActivity.h"
#include "Dispatch/DispatchQueue.h"
#include "Dispatch/MainRunLoop.h"
#include "Dispatch/Thread.h"
#include "TestSupport/ManualClockScope.h"

TEST(MainQueue, runsWorkInSubmissionOrderOnTheMainThread) {
    std::vector<int> order;
    std::atomic<bool> allOnMain = true;
    std::thread poster([&] {
        for (int value = 0; value < 100; ++value) {
            DispatchQueue::main().async([&, value] {
                allOnMain = allOnMain && platform::Thread::isMainThread();
                // The vector needs no lock: the items that fill it and the condition that reads
                // its size both run on the main thread.
                order.push_back(value);
            });
        }
    });
    // With the poster joined, all 100 items are queued before the loop starts, so their order is
    // the order of posting.
    poster.join();
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return order.size() == 100; }));
    for (int value = 0; value < 100; ++value) EXPECT_EQ(order[static_cast<std::size_t>(value)], value);
    EXPECT_TRUE(allOnMain);
}

TEST(MainQueue, runReturnsWhenStoppedFromAnotherThread) {
    // The loop has run the first work, and waits for more, when another thread stops it.
    std::atomic<bool> running = false;
    // Recorded by the stopper itself, to show that stop() really came from another thread.
    std::atomic<bool> stoppedOffMain = false;
    DispatchQueue::main().async([&] {
        running = true;
        running.notify_one();
    });
    std::thread stopper([&] {
        // Blocks until the first item has set the flag, so the stop cannot come before the loop
        // has begun to run work.
        running.wait(false);
        stoppedOffMain = !platform::Thread::isMainThread();
        platform::MainRunLoop::stop();
    });
    // Blocks the main thread here; it returns once the loop sees the stop request.
    platform::MainRunLoop::run();
    stopper.join();
    EXPECT_TRUE(running);
    EXPECT_TRUE(stoppedOffMain);
    // The stop request was used up by the run it ended: the next work runs as usual.
    bool ranAfterwards = false;
    DispatchQueue::main().async([&] { ranAfterwards = true; });
    // Exactly one item: the earlier one was already run by run().
    EXPECT_EQ(platform::MainRunLoop::drain(), 1u);
    EXPECT_TRUE(ranAfterwards);
}

TEST(GlobalQueues, runWorkOffTheMainThreadAndInParallel) {
    // Each item waits for all the others: this finishes only when the items really run at the same time.
    constexpr int items = 16;
    // Each item raises this before it spins, so the spin ends once all 16 are running. The pool
    // may grow to 64 threads, which leaves room for one thread per item.
    std::atomic<int> started = 0;
    std::atomic<int> offMain = 0;
    std::atomic<int> finished = 0;
    for (int index = 0; index < items; ++index) {
        // Odd items go to background and even ones to userInitiated, so the parallelism must hold
        // across qualities that share the pool.
        DispatchQueue::global(index % 2 ? QualityOfService::background : QualityOfService::userInitiated).async([&] {
            if (!platform::Thread::isMainThread()) ++offMain;
            ++started;
            while (started < items) std::this_thread::yield();
            // The last touch of the test's locals, so once this reaches 16 they may go out of
            // scope.
            ++finished;
        });
    }
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return finished == items; }));
    EXPECT_EQ(offMain, items);
}

TEST(GlobalQueues, delayedWorkWaitsForTheClock) {
    const test_support::ManualClockScope clock;
    std::atomic<bool> ran = false;
    DispatchQueue::global(QualityOfService::background).asyncAfter(DispatchTime::now() + 1.0, [&] { ran = true; });
    // Twenty milliseconds of real time pass while the manual clock stands still, so the timeout is
    // the expected result.
    EXPECT_FALSE(platform::MainRunLoop::runUntil([&] { return ran.load(); }, std::chrono::milliseconds(20)));
    clock->advance(1.0);
    // Moving the clock only hands the work to the global queue; a pool thread runs it, so the test
    // still has to wait for it.
    EXPECT_TRUE(platform::MainRunLoop::runUntil([&] { return ran.load(); }));
}

TEST(SerialQueue, runsOneItemAtATimeInOrder) {
    auto queue = DispatchQueue::makeSerial("test.serial");
    // Guards the order vector because items run on pool threads while the main thread reads the
    // size.
    std::mutex mutex;
    std::vector<int> order;
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false;
    for (int value = 0; value < 50; ++value) {
        queue->async([&, value] {
            // The counter is above 1 only if another item has entered and not yet left, which a
            // serial queue must not allow.
            if (++running > 1) overlapped = true;
            {
                std::lock_guard lock(mutex);
                order.push_back(value);
            }
            --running;
        });
    }
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] {
        std::lock_guard lock(mutex);
        return order.size() == 50;
    }));
    EXPECT_FALSE(overlapped);
    for (int value = 0; value < 50; ++value) EXPECT_EQ(order[static_cast<std::size_t>(value)], value);
}

TEST(BoundedQueue, runsAtMostItsWidthAtOnce) {
    constexpr int width = 3;
    constexpr int items = 60;
    auto queue = DispatchQueue::makeBounded("test.bounded", width);
    std::atomic<int> running = 0;
    std::atomic<int> mostAtOnce = 0;
    std::atomic<int> finished = 0;
    for (int value = 0; value < items; ++value) {
        queue->async([&, value] {
            const int now = ++running;
            // Raises the maximum without losing a larger value from another thread. A failed
            // exchange reloads `seen`: with now = 2 and seen = 1, if another thread has stored 3,
            // seen becomes 3 and the loop ends with 3 kept.
            for (int seen = mostAtOnce; now > seen && !mostAtOnce.compare_exchange_weak(seen, now);) {
            }
            // The first items wait until the queue is full, so that the width is reached, not merely allowed.
            while (value < width && mostAtOnce < width) std::this_thread::yield();
            --running;
            ++finished;
        });
    }
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return finished == items; }));
    // Equality checks both sides: more than 3 would break the bound, and fewer would mean the
    // queue never filled its width.
    EXPECT_EQ(mostAtOnce, width);
}

TEST(SerialQueue, delayedWorkRunsEvenWhenTheQueueWasReleased) {
    const test_support::ManualClockScope clock;
    std::atomic<bool> ran = false;
    // The test's only pointer to the queue is a temporary that is gone at the end of this
    // statement, before the clock moves, so the delayed work cannot rely on the caller to keep its
    // queue alive.
    DispatchQueue::makeSerial("test.released")->asyncAfter(DispatchTime::now() + 1.0, [&] { ran = true; });
    clock->advance(1.0);
    EXPECT_TRUE(platform::MainRunLoop::runUntil([&] { return ran.load(); }));
}

TEST(BackgroundActivity, countsQueuedWorkUntilItHandedItsResultToTheMainQueue) {
    // Clears what earlier tests may have left on the main queue, so that the idle check starts
    // from nothing.
    platform::MainRunLoop::drain();
    ASSERT_TRUE(platform::MainRunLoop::isIdle());
    std::atomic<bool> release = false;
    std::atomic<bool> delivered = false;
    const auto serial = DispatchQueue::makeSerial("activity");
    serial->async([&] {
        while (!release) std::this_thread::yield();
        DispatchQueue::main().async([&] { delivered = true; });
    });
    // The main queue is empty here, so it is the count of the unfinished serial item that makes
    // this false.
    EXPECT_FALSE(platform::MainRunLoop::isIdle());
    release = true;
    // Busy until the result is on the main queue, then until the main queue ran it: never idle in between.
    EXPECT_TRUE(platform::MainRunLoop::runUntil([&] { return platform::MainRunLoop::isIdle(); }));
    EXPECT_TRUE(delivered);
    {
        const platform::BackgroundActivity::Token request;
        // A copied token counts on its own: the original and the copy make 2, and both are given
        // back at the end of the block.
        const auto copy = request;
        EXPECT_EQ(platform::BackgroundActivity::inFlight(), 2u);
    }
    EXPECT_EQ(platform::BackgroundActivity::inFlight(), 0u);
}
