/*
 * Runs UserDefaults, Bundle and vendorIdentifier from eight threads at once and checks the results
 * after all have finished. The work is started through inParallel, and shared results are either
 * atomic or split into one slot for each thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "Foundation/Bundle.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/VendorIdentifier.h"
#include "FoundationFixture.h"

namespace {

using ParallelAccess = FoundationFixture;

// Joins every thread before returning, so work may capture the caller's locals by reference.
void inParallel(int threads, const std::function<void(int)>& work) {
    std::vector<std::thread> running;
    for (int thread = 0; thread < threads; ++thread) running.emplace_back(work, thread);
    for (auto& thread : running) thread.join();
}

TEST_F(ParallelAccess, writersOnSeveralThreadsLoseNothing) {
    constexpr int threads = 8;
    constexpr int keysPerThread = 20;
    const auto file = configFolder() / "UserDefaults.json";
    UserDefaults defaults(file);
    defaults.register_({{"shared", std::int64_t{-1}}});
    inParallel(threads, [&](int thread) {
        for (int key = 0; key < keysPerThread; ++key) {
            // The value is different for every key: thread 3 with key 5 stores 65. A lost or
            // swapped write therefore shows.
            defaults.set(std::int64_t{thread * keysPerThread + key},
                         "key" + std::to_string(thread) + "." + std::to_string(key));
            defaults.set(std::int64_t{thread}, "shared");
            EXPECT_TRUE(defaults.object("shared").has_value());
        }
    });
    // A second object reads what reached the file, not what the first one holds in memory.
    const UserDefaults reloaded(file);
    for (int thread = 0; thread < threads; ++thread) {
        for (int key = 0; key < keysPerThread; ++key) {
            EXPECT_EQ(reloaded.value<std::int64_t>("key" + std::to_string(thread) + "." + std::to_string(key)),
                      thread * keysPerThread + key);
        }
    }
    // Which thread wrote last is open, so no fixed number can be expected; memory and file only
    // have to agree on the same one.
    EXPECT_EQ(reloaded.value<std::int64_t>("shared"), defaults.value<std::int64_t>("shared"));
}

TEST_F(ParallelAccess, bundleTablesLoadOnceAndServeEveryThread) {
    writeFile(resourcesFolder() / "en.lproj" / "Localizable.strings", "\"greeting\" = \"Hello\";");
    const Bundle bundle(resourcesFolder());
    std::atomic<int> right = 0;
    inParallel(8, [&](int) {
        for (int lookup = 0; lookup < 50; ++lookup) {
            // One key that exists and one that does not, so both paths are used while the table
            // may still be loading.
            if (bundle.localizedString("greeting") == "Hello" && bundle.localizedString("gone") == "gone") ++right;
        }
    });
    EXPECT_EQ(right, 8 * 50);
}

TEST_F(ParallelAccess, theFirstVendorIdentifierMadeIsTheOneEveryThreadGets) {
    // Sized beforehand so that each thread writes its own element and needs no lock.
    std::vector<std::optional<UUID>> identifiers(8);
    inParallel(8, [&](int thread) { identifiers[static_cast<std::size_t>(thread)] = vendorIdentifier(); });
    // Without this, eight empty results would count as equal and the test would pass.
    ASSERT_TRUE(identifiers.front());
    for (const auto& identifier : identifiers) EXPECT_EQ(identifier, identifiers.front());
    EXPECT_EQ(vendorIdentifier(), identifiers.front());
}

}  // namespace
