/*
 * Checks which observers a post reaches, on which thread and in what order. Observers without a
 * queue run inside post, while those with a queue get their delivery later, so the tests of the
 * main queue have to run the main loop before they look at results. The last test works on the
 * shared default center, the others on a center of their own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Dispatch/DispatchQueue.h"
#include "Dispatch/MainRunLoop.h"
#include "Dispatch/Thread.h"
#include "Foundation/NotificationCenter.h"

namespace {

const std::string didPlayToEnd = "AVPlayerItemDidPlayToEndTimeNotification";

TEST(NotificationCenter, anObserverWithoutQueueRunsOnThePostingThreadBeforePostReturns) {
    NotificationCenter center;
    std::thread::id ranOn;
    int value = 0;
    center.addObserver(didPlayToEnd, nullptr, nullptr, [&](const Notification& notification) {
        ranOn = std::this_thread::get_id();
        value = std::any_cast<int>(notification.userInfo.at("value"));
    });
    // Posting from a second thread tells "the posting thread" apart from the main one. The checks
    // sit inside that thread, right after post, because the block must be done by then.
    std::thread poster([&] {
        center.post(didPlayToEnd, nullptr, {{"value", 7}});
        EXPECT_EQ(ranOn, std::this_thread::get_id());
        EXPECT_EQ(value, 7);
    });
    poster.join();
}

TEST(NotificationCenter, anObserverWithAQueueRunsThere) {
    NotificationCenter center;
    std::vector<std::string> received;
    bool onMain = false;
    center.addObserver(didPlayToEnd, nullptr, &DispatchQueue::main(), [&](const Notification& notification) {
        onMain = platform::Thread::isMainThread();
        received.push_back(std::any_cast<std::string>(notification.userInfo.at("item")));
    });
    std::thread poster([&] {
        // The explicit std::string matters: a bare literal would be stored in the std::any as
        // const char*, and the any_cast in the block would throw.
        center.post(didPlayToEnd, nullptr, {{"item", std::string("first")}});
        center.post(didPlayToEnd, nullptr, {{"item", std::string("second")}});
    });
    poster.join();
    // Both posts have returned, but the main thread has not run its loop yet, so nothing may have
    // arrived. As the block runs on the main thread only, the vector needs no lock.
    EXPECT_TRUE(received.empty());
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(onMain);
}

TEST(NotificationCenter, deliversOnlyTheNameAndObjectAnObserverWatches) {
    NotificationCenter center;
    // Both hold 0, so only their addresses differ; a center comparing contents would mix them up.
    const int player = 0;
    const int otherPlayer = 0;
    std::vector<std::string> calls;
    center.addObserver(didPlayToEnd, &player, nullptr, [&](const Notification&) { calls.push_back("player"); });
    center.addObserver(didPlayToEnd, nullptr, nullptr, [&](const Notification& notification) {
        calls.push_back(notification.object == &player ? "any:player" : "any:other");
    });
    center.post(didPlayToEnd, &otherPlayer);
    center.post(didPlayToEnd, &player);
    center.post("SomethingElse", &player);
    // The first post reaches only the observer of any object. The second reaches both, in the
    // order they were added, and the third has a name nobody watches.
    EXPECT_EQ(calls, (std::vector<std::string>{"any:other", "player", "any:player"}));
}

TEST(NotificationCenter, aRemovedObserverGetsNothingNotEvenADeliveryAlreadyQueued) {
    NotificationCenter center;
    int direct = 0;
    int queued = 0;
    const auto directToken = center.addObserver(didPlayToEnd, nullptr, nullptr, [&](const Notification&) { ++direct; });
    const auto queuedToken =
        center.addObserver(didPlayToEnd, nullptr, &DispatchQueue::main(), [&](const Notification&) { ++queued; });
    center.post(didPlayToEnd);
    // The delivery from the post above still waits in the main queue, and removal has to cancel
    // it. The direct observer already ran once during that post, hence 1 and 0 at the end.
    center.removeObserver(queuedToken);
    center.removeObserver(directToken);
    // Removing the same token twice must do nothing the second time.
    center.removeObserver(directToken);
    center.post(didPlayToEnd);
    platform::MainRunLoop::drain();
    EXPECT_EQ(direct, 1);
    EXPECT_EQ(queued, 0);
}

TEST(NotificationCenter, blocksMayAddAndRemoveObserversWhileTheyRun) {
    NotificationCenter center;
    std::vector<std::string> calls;
    // Filled in only after the first observer is added, since that one must run earlier yet needs
    // this token. It has to hold a token before the first post.
    std::optional<NotificationCenter::ObserverToken> second;
    const auto first = center.addObserver(didPlayToEnd, nullptr, nullptr, [&](const Notification&) {
        calls.push_back("first");
        center.removeObserver(*second);
        center.addObserver(didPlayToEnd, nullptr, nullptr, [&](const Notification&) { calls.push_back("added"); });
    });
    second =
        center.addObserver(didPlayToEnd, nullptr, nullptr, [&](const Notification&) { calls.push_back("second"); });
    // The first block removes "second" before its turn comes and adds an observer that must not
    // join the post under way. In the next post only "added" is left.
    center.post(didPlayToEnd);
    center.removeObserver(first);
    center.post(didPlayToEnd);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(NotificationCenter, postsAndObserverChangesFromManyThreadsAtOnce) {
    NotificationCenter& center = NotificationCenter::defaultCenter();
    EXPECT_EQ(&center, &NotificationCenter::defaultCenter());
    // Atomic because the block runs on whichever of the six threads posts.
    std::atomic<int> steady = 0;
    const auto token = center.addObserver("steady", nullptr, nullptr, [&](const Notification&) { ++steady; });
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 6; ++thread) {
        threads.emplace_back([&] {
            for (int round = 0; round < 100; ++round) {
                // These observers come and go so that the list changes during other threads'
                // posts. Their block captures nothing, so a late delivery on the global queue
                // touches no local of this test.
                const auto passing =
                    center.addObserver("steady", nullptr, &DispatchQueue::global(), [](const Notification&) {});
                center.post("steady");
                center.removeObserver(passing);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // The default center outlives the test, and the block refers to a local counter.
    center.removeObserver(token);
    // Six threads post 100 times each, and every post must reach the steady observer.
    EXPECT_EQ(steady, 600);
}

}  // namespace
