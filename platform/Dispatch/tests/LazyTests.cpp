/*
 * Checks that eight threads racing to read one Lazy run its maker a single time and all get 42, so
 * the sum is 336.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Dispatch/Lazy.h"

TEST(Lazy, makesItsValueOnceWhenFirstUsedFromManyThreads) {
    std::atomic<int> made = 0;
    platform::Lazy<int> value([&] {
        ++made;
        return 42;
    });
    std::vector<std::thread> threads;
    std::atomic<int> sum = 0;
    for (int index = 0; index < 8; ++index) threads.emplace_back([&] { sum += *value; });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(sum, 8 * 42);
}
