/*
 * Exercises the time-dependent side of Promise, timeout and retry, on a clock that moves only when
 * a test advances it. Two things have to be driven in turn: the main run loop, so that bodies run
 * and timers get set, and the clock, so that those timers fire. Advancing before a timer exists
 * would not trigger it, which is why tests drain or wait for a pending timer first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include "Dispatch/MainRunLoop.h"
#include "Promises/Promise.h"
#include "TestSupport/ManualClockScope.h"

namespace {
struct AttemptError {
    int attempt;
    std::string description() const { return "attempt " + std::to_string(attempt) + " failed"; }
};

// GoogleTest builds a new fixture for each test, so every test gets its own clock scope.
class PromiseTiming : public ::testing::Test {
protected:
    test_support::ManualClockScope clock;
};
}  // namespace

TEST_F(PromiseTiming, timeoutRejectsWhenTheClockPassesFirstAndIgnoresTheLateValue) {
    Promise<int>::Resolve lateResolve;
    auto slow = Promise<int>(platform::Context::main(), [&](auto resolve, auto) { lateResolve = resolve; });
    auto limited = slow.timeout(10.0);
    // Runs the queued body, which fills lateResolve, before time starts to move.
    platform::MainRunLoop::drain();
    clock->advance(9.9);
    EXPECT_TRUE(limited.isPending());
    clock->advance(0.1);
    ASSERT_TRUE(limited.error());
    EXPECT_EQ(limited.error()->as<PromiseError>()->kind, PromiseError::Kind::timeout);
    // The limited promise keeps its timeout error, while the slow one, which the timeout never
    // settled, still accepts the value 4.
    lateResolve(4);
    EXPECT_TRUE(limited.error());
    EXPECT_EQ(slow.value(), 4);
}

TEST_F(PromiseTiming, timeoutKeepsAValueThatCameInTimeAndCanCarryItsOwnError) {
    auto fast = Promise<int>::resolved(2).timeout(1.0, platform::Error(AttemptError{0}));
    EXPECT_EQ(fast.value(), 2);
    // A value that came in time must leave no timer behind.
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
    auto never =
        Promise<int>(platform::Context::main(), [](auto, auto) {}).timeout(1.0, platform::Error(AttemptError{42}));
    clock->advance(1.0);
    EXPECT_EQ(never.error()->as<AttemptError>()->attempt, 42);
}

// The count includes the first run: 150 attempts have 149 pauses of 1 s between them, so the
// manual clock ends at 149.
TEST_F(PromiseTiming, retryRunsTheBodyAtMostTheGivenTimesWithTheDelayOnTheClock) {
    std::atomic<int> attempts = 0;
    const auto started = std::chrono::steady_clock::now();
    auto retried = Promise<int>([&](auto, auto reject) { reject(AttemptError{++attempts}); }).retry(150, 1.0);
    while (retried.isPending()) {
        // Attempts run in the background, so wait until one has either set the next delay timer or
        // settled the whole; only then is there something to advance to.
        ASSERT_TRUE(
            platform::MainRunLoop::runUntil([&] { return clock->pendingTimerCount() > 0 || !retried.isPending(); }));
        clock->advanceToNextTimer();
    }
    EXPECT_EQ(attempts, 150);
    EXPECT_EQ(retried.error()->as<AttemptError>()->attempt, 150);
    EXPECT_DOUBLE_EQ(DispatchTime::now() - DispatchTime{}, 149.0);
    // The 149 s of delays passed on the manual clock, not in real time (a loaded machine may take some seconds).
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
}

// The clock is never advanced here, so retries without a delay must go ahead by themselves. The
// first promise fails on attempts 1 and 2 and resolves with 3.
TEST_F(PromiseTiming, retryStopsAtTheFirstSuccessAndWhenTheConditionRefuses) {
    std::atomic<int> attempts = 0;
    auto succeeds = Promise<int>([&](auto resolve, auto reject) {
                        if (++attempts < 3) return reject(AttemptError{attempts});
                        resolve(attempts);
                    }).retry(10);
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return !succeeds.isPending(); }));
    EXPECT_EQ(succeeds.value(), 3);

    std::atomic<int> refusedAfter = 0;
    auto refused = Promise<int>([&](auto, auto reject) {
                       reject(AttemptError{++refusedAfter});
                   }).retry(10, 0, [](int remaining, const platform::Error&) { return remaining > 8; });
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return !refused.isPending(); }));
    EXPECT_EQ(refusedAfter, 2);
}

TEST_F(PromiseTiming, invalidatingTheTokenDuringRetriesCancelsTheWholeAtTheNextAttempt) {
    InvalidationToken token;
    std::atomic<int> attempts = 0;
    auto polling =
        Promise<int>(platform::Context::background(), token, [&](auto, auto reject, const PromiseStatus& status) {
            if (status.isCancelled()) return status.cancel();
            reject(AttemptError{++attempts});
        }).retry(150, 1.0);
    ASSERT_TRUE(clock->waitForPendingTimers(1, std::chrono::seconds(30)));
    clock->advanceToNextTimer();
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return clock->pendingTimerCount() == 1; }));
    // Two attempts have failed and the timer for the third is set. Invalidating does not settle
    // the promise by itself; the third attempt sees the token and cancels before it counts, so
    // attempts stays at 2 and no further retry is scheduled.
    token.invalidate();
    clock->advanceToNextTimer();
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return !polling.isPending(); }));
    EXPECT_TRUE(polling.isCancelled());
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
}
