#include <gtest/gtest.h>

#include <atomic>

#include "Dispatch/Clock.h"
#include "Dispatch/MainRunLoop.h"

TEST(RealClock, cancellingTheTimerItIsWaitingForIsSafe) {
    platform::RealClock clock;
    std::atomic<int> fired = 0;
    const auto distant = clock.schedule(clock.now() + 3600.0, [] {});
    // Once this one has fired, the timer thread is back waiting for the distant deadline.
    clock.schedule(clock.now(), [&] { ++fired; });
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return fired == 1; }));
    clock.cancel(distant);
    clock.schedule(clock.now(), [&] { ++fired; });
    EXPECT_TRUE(platform::MainRunLoop::runUntil([&] { return fired == 2; }));
}
