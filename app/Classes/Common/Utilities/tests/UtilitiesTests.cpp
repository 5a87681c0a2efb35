/*
 * Checks the size texts, the digit parser and the two helpers that run closures on a queue. The
 * first two are tables of inputs and results; the queue tests let the main run loop or a
 * hand-driven clock do the work, so the delay test has no real waiting.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "Common/Utilities/DigitsOnlyInt.h"
#include "Common/Utilities/QueueKind.h"
#include "Common/Utilities/Units.h"
#include "Dispatch/MainRunLoop.h"
#include "Dispatch/Thread.h"
#include "TestSupport/EnvironmentScope.h"
#include "TestSupport/ManualClockScope.h"

TEST(Units, readableSizeFollowsTheUnitSteps) {
    // Both sides of each unit step are tried: 1023 is still bytes and 1024 is 1.0KB. Above a
    // gigabyte the unit no longer changes.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0 bytes"},          {1, "1 bytes"},           {1023, "1023 bytes"},
        {1024, "1.0KB"},         {1536, "1.5KB"},          {1048575, "1024.0KB"},
        {1048576, "1.0MB"},      {1073741823, "1024.0MB"}, {1073741824, "1.0GB"},
        {5497558138880, "5120.0GB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(Units{bytes}.readableSize(), text) << bytes;
}

TEST(Units, readableSizeUsesAPointWhateverTheLocale) {
    // German writes decimals with a comma, so formatting that followed this locale would give
    // 1,5KB.
    const test_support::EnvironmentScope lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Units{1536}.readableSize(), "1.5KB");
}

TEST(DigitsOnlyInt, readsOnlyTheDigits) {
    // Signs, points and separators drop out, so 12.5 reads as 125. The largest 64-bit value still
    // fits; the 20-digit number does not and gives none.
    const std::pair<const char*, std::optional<long>> cases[] = {
        {"1 234 567", 1234567},
        {"1,234,567 bytes", 1234567},
        {"12.5", 125},
        {"-42", 42},
        {"no digits", std::nullopt},
        {"", std::nullopt},
        {"9223372036854775807", 9223372036854775807L},
        {"12345678901234567890", std::nullopt},
        {"\u0661\u0662", std::nullopt},  // Arabic-Indic digits survive the split, then fail the parse
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(digitsOnlyInt(text), expected) << text;
}

TEST(PerformOnQueue, runsOnTheMainQueueOrAGlobalQueue) {
    bool ranOnMain = false;
    // The background closure writes these two while the main thread polls, so they are atomic.
    std::atomic<bool> ranInBackground = false;
    std::atomic<bool> backgroundOffMain = false;
    performOnQueue([&] { ranOnMain = platform::Thread::isMainThread(); }, QueueKind::main);
    performOnQueue(
        [&] {
            // Stored before the flag that the wait below watches, so the result is there once the
            // wait ends.
            backgroundOffMain = !platform::Thread::isMainThread();
            ranInBackground = true;
        },
        QueueKind::background);
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return ranOnMain && ranInBackground; }));
    EXPECT_TRUE(backgroundOffMain);
}

TEST(PerformAfter, runsOnTheMainQueueOnceTheDelayHasPassed) {
    const test_support::ManualClockScope clock;
    bool ran = false;
    performAfter(2.0, [&] { ran = true; });
    // At 1.9 of 2.0 seconds nothing may have run; the next 0.1 reaches the delay.
    clock->advance(1.9);
    EXPECT_FALSE(ran);
    clock->advance(0.1);
    EXPECT_TRUE(ran);
}
