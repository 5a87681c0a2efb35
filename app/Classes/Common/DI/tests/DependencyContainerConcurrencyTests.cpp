/*
 * Races eight threads for one shared product and checks that they all receive the same object.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "Common/DI/DependencyContainer.h"

namespace {
struct Product {};
}  // namespace

TEST(DependencyContainerConcurrency, threadsAskingForASharedProductAtOnceAllGetTheFirstOneStored) {
    const auto container = std::make_shared<DependencyContainer>(std::make_shared<AssemblyFactory>());
    constexpr int threadCount = 8;
    // Holds each thread until all eight have arrived, so that their requests overlap as far as
    // possible.
    std::latch start(threadCount);
    std::atomic<int> made = 0;
    std::vector<std::shared_ptr<Product>> received(threadCount);
    std::vector<std::jthread> threads;
    for (int index = 0; index < threadCount; ++index) {
        threads.emplace_back([&, index] {
            start.arrive_and_wait();
            received[index] = container->shared<Product>([&] {
                ++made;
                return std::make_shared<Product>();
            });
        });
    }
    // Destroying a jthread joins it, so made and received are final before the checks read them.
    threads.clear();
    // Several threads may find the store empty and each run make, so the count can be anything
    // from 1 to 8.
    EXPECT_GE(made.load(), 1);
    for (const auto& product : received) EXPECT_EQ(product, received.front());
    EXPECT_EQ(container->shared<Product>([] { return std::make_shared<Product>(); }), received.front());
}
