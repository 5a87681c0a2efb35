/*
 * Checks the manual clock's firing order, chained timers, cancelling and dates, both through
 * asyncAfter() on the main queue and by scheduling directly. The tests move the clock on the main
 * thread, so each step also drains the main queue and results can be read as soon as advance()
 * returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dispatch/DispatchQueue.h"
#include "TestSupport/ManualClockScope.h"

TEST(ManualClock, firesDueWorkInDeadlineOrderAndSchedulingOrderForTies) {
    const test_support::ManualClockScope clock;
    std::vector<std::string> fired;
    auto& main = DispatchQueue::main();
    main.asyncAfter(DispatchTime::now() + 2.0, [&] { fired.push_back("two"); });
    main.asyncAfter(DispatchTime::now() + 1.0, [&] { fired.push_back("one-a"); });
    main.asyncAfter(DispatchTime::now() + 1.0, [&] { fired.push_back("one-b"); });
    main.asyncAfter(DispatchTime::now() + 3.0, [&] { fired.push_back("three"); });

    clock->advance(0.5);
    EXPECT_TRUE(fired.empty());
    // From 0.5 to exactly 2.0: a deadline equal to the new time is due, so "two" fires after both
    // timers at 1.0, and only "three" stays pending.
    clock->advance(1.5);
    EXPECT_EQ(fired, (std::vector<std::string>{"one-a", "one-b", "two"}));
    EXPECT_EQ(clock->pendingTimerCount(), 1u);
    clock->advance(1.0);
    EXPECT_EQ(fired.back(), "three");
    EXPECT_DOUBLE_EQ(DispatchTime::now() - DispatchTime{}, 3.0);
}

TEST(ManualClock, workScheduledByFiredWorkRunsInTheSameAdvanceWhenItFallsDue) {
    const test_support::ManualClockScope clock;
    std::vector<double> firedAt;
    auto& main = DispatchQueue::main();
    main.asyncAfter(DispatchTime::now() + 1.0, [&] {
        firedAt.push_back(DispatchTime::now() - DispatchTime{});
        // Runs with the clock at 1.0 although the advance aims for 5.0, so this deadline is 2.0
        // and falls within the same advance.
        main.asyncAfter(DispatchTime::now() + 1.0, [&] { firedAt.push_back(DispatchTime::now() - DispatchTime{}); });
    });
    clock->advance(5.0);
    EXPECT_EQ(firedAt, (std::vector<double>{1.0, 2.0}));
}

TEST(ManualClock, cancelledTimerNeverFires) {
    const test_support::ManualClockScope clock;
    bool fired = false;
    const auto timer = clock->schedule(DispatchTime::now() + 1.0, [&] { fired = true; });
    clock->cancel(timer);
    // The second cancel finds no such timer and must be harmless.
    clock->cancel(timer);
    clock->advance(2.0);
    EXPECT_FALSE(fired);
    // False also shows that the cancelled timer is no longer pending.
    EXPECT_FALSE(clock->advanceToNextTimer());
}

TEST(ManualClock, datesMoveWithTheClock) {
    const test_support::ManualClockScope clock;
    const auto start = clock->date();
    clock->advance(90.0);
    EXPECT_EQ(clock->date() - start, std::chrono::seconds(90));
}
