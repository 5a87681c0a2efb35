/*
 * Exercises Promise from the outside: which thread its bodies and continuations run on, how
 * outcomes pass down a chain, and how races, cancellation and await behave. Continuations run on
 * the main thread, which is also the thread the tests occupy, so a test has to turn the main run
 * loop with settles(), runUntil() or drain() before it looks at a result. Bodies and continuations
 * capture the test's locals by reference, so that wait must also come before the test returns.
 * Locals written on other threads are mostly atomics, while those touched on the main thread alone
 * are plain.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Dispatch/MainRunLoop.h"
#include "Promises/Promise.h"

namespace {
// An error type the promise library knows nothing about. The code shows which rejection arrived
// once the error has travelled inside a platform::Error, and as<TestError>() gets it back out.
struct TestError {
    int code;
    std::string description() const { return "test error " + std::to_string(code); }
};

// Turns the main run loop until the promise has an outcome. An error or a cancellation ends the
// wait just as a value does, so callers still have to check which one came.
template <class T>
bool settles(const Promise<T>& promise) {
    return platform::MainRunLoop::runUntil([&] { return !promise.isPending(); });
}
}  // namespace

TEST(Promise, runsItsBodyInTheBackgroundAndContinuationsOnTheMainThread) {
    // Starts as true so that the final check fails if the body never ran; atomic because the body
    // writes it on a background thread.
    std::atomic<bool> bodyOnMain = true;
    bool continuationOnMain = false;
    int received = 0;
    Promise<int>([&](auto resolve, auto) {
        bodyOnMain = platform::Thread::isMainThread();
        resolve(21);
    }).then([&](int value) {
        continuationOnMain = platform::Thread::isMainThread();
        received = value;
    });
    // The promise returned by then() is not kept, so the wait watches received instead; 0 means
    // not yet delivered.
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return received != 0; }));
    EXPECT_FALSE(bodyOnMain);
    EXPECT_TRUE(continuationOnMain);
    EXPECT_EQ(received, 21);
}

TEST(Promise, bodyInTheMainContextRunsOnTheMainThread) {
    bool onMain = false;
    auto promise = Promise<void>(platform::Context::main(), [&](auto resolve, auto) {
        onMain = platform::Thread::isMainThread();
        resolve();
    });
    ASSERT_TRUE(settles(promise));
    EXPECT_TRUE(onMain);
}

// Traces 20 through the chain: the first step gives "21", the second returns a promise that later
// resolves to "21!". The outer promise takes on that inner result, so its value is a string and
// not a promise.
TEST(Promise, mapsValuesAndFollowsReturnedPromises) {
    auto promise = Promise<int>::resolved(20)
                       .then([](int value) { return std::to_string(value + 1); })
                       .then([](const std::string& text) {
                           // The text is captured by copy because this body runs later, when the
                           // continuation's reference parameter may be gone.
                           return Promise<std::string>([text](auto resolve, auto) { resolve(text + "!"); });
                       });
    ASSERT_TRUE(settles(promise));
    EXPECT_EQ(promise.value(), "21!");
}

TEST(Promise, continuationsOfOnePromiseRunInTheOrderTheyWereAttached) {
    Promise<int>::Resolve resolveLater;
    const auto promise =
        Promise<int>(platform::Context::main(), [&](auto resolve, auto) { resolveLater = std::move(resolve); });
    // The body is queued on the main thread, so draining here makes sure resolveLater is filled
    // before it is called.
    platform::MainRunLoop::drain();
    std::vector<int> order;
    const auto attach = [&](int index) { promise.then([&order, index](int) { order.push_back(index); }); };
    for (int index = 0; index < 3; ++index) attach(index);
    // Continuations 0 to 2 were attached while the promise was pending, 3 and 4 come after it
    // settled. PromiseState::observe stores the former and tells the latter at once, yet the order
    // must hold across both.
    resolveLater(1);
    for (int index = 3; index < 5; ++index) attach(index);
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return order.size() == 5; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(Promise, rejectionSkipsContinuationsAndReachesCatchThenAlways) {
    std::vector<std::string> calls;
    auto promise = Promise<int>([](auto, auto reject) { reject(TestError{7}); })
                       .then([&](int) { calls.push_back("then"); })
                       .catch_([&](const platform::Error& error) { calls.push_back("catch " + error.description()); })
                       .always([&] { calls.push_back("always"); });
    ASSERT_TRUE(settles(promise));
    EXPECT_EQ(calls, (std::vector<std::string>{"catch test error 7", "always"}));
    // Handling an error does not turn it into success: after catch_ and always the chain's last
    // promise still carries the original TestError.
    ASSERT_TRUE(promise.error());
    EXPECT_EQ(promise.error()->as<TestError>()->code, 7);
}

TEST(Promise, anErrorThrownInABodyOrContinuationRejects) {
    auto fromBody = Promise<int>([](auto, auto) -> void { throw platform::Error(TestError{1}); });
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void.
    auto fromContinuation = Promise<int>::resolved(1).then([](int) -> int { throw platform::Error(TestError{2}); });
    ASSERT_TRUE(settles(fromBody));
    ASSERT_TRUE(settles(fromContinuation));
    EXPECT_EQ(fromBody.error()->as<TestError>()->code, 1);
    EXPECT_EQ(fromContinuation.error()->as<TestError>()->code, 2);
}

// Eight threads compete to settle one promise, the odd ones resolving and the even ones rejecting.
// Whichever wins, one of the two continuations must run, and only once. Repeating it for 20 rounds
// gives different interleavings a chance.
TEST(Promise, settlesExactlyOnceWhenManyThreadsRace) {
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> continuations = 0;
        std::vector<std::thread> racers;
        Promise<int>::Resolve resolveFromOutside;
        Promise<int>::Reject rejectFromOutside;
        std::atomic<bool> ready = false;
        auto promise = Promise<int>([&](auto resolve, auto reject) {
            resolveFromOutside = resolve;
            rejectFromOutside = reject;
            // Set last, so that once the main thread reads true, both function objects are
            // completely written and can be called from the racers.
            ready = true;
        });
        // A value counts in then() and passes by catch_; an error skips then() and counts in
        // catch_. Either path adds exactly one.
        auto observed =
            promise.then([&](int) { ++continuations; }).catch_([&](const platform::Error&) { ++continuations; });
        ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return ready.load(); }));
        for (int racer = 0; racer < 8; ++racer) {
            racers.emplace_back([&, racer] {
                if (racer % 2) {
                    resolveFromOutside(racer);
                } else {
                    rejectFromOutside(TestError{racer});
                }
            });
        }
        for (auto& racer : racers) racer.join();
        ASSERT_TRUE(settles(observed));
        // Gives a surplus continuation the chance to run, so that a second delivery would show up
        // in the count.
        platform::MainRunLoop::drain();
        EXPECT_EQ(continuations, 1);
        EXPECT_NE(promise.value().has_value(), promise.error().has_value());
    }
}

// The token is invalid before the promise exists, yet the body still runs: it learns of this from
// its status and settles the promise itself with cancel(). A cancellation is neither a value nor
// an error, so then() and catch_ are skipped and only always() runs.
TEST(Promise, cancellationIsAnOutcomeOfItsOwn) {
    std::vector<std::string> calls;
    InvalidationToken token;
    token.invalidate();
    auto promise =
        Promise<int>(platform::Context::background(), token, [](auto resolve, auto, const PromiseStatus& status) {
            if (status.isCancelled()) {
                status.cancel();
                return;
            }
            resolve(1);
        });
    auto handled = promise.then([&](int) { calls.push_back("then"); })
                       .catch_([&](const platform::Error&) { calls.push_back("catch"); })
                       .always([&] { calls.push_back("always"); });
    ASSERT_TRUE(settles(handled));
    EXPECT_TRUE(promise.isCancelled());
    EXPECT_FALSE(promise.error());
    EXPECT_EQ(calls, std::vector<std::string>{"always"});
}

TEST(Promise, awaitOffTheMainThreadReturnsValuesAndThrowsErrors) {
    std::atomic<int> value = 0;
    std::atomic<int> errorCode = 0;
    std::atomic<bool> sawCancellation = false;
    // The main thread sits in join() and turns no run loop meanwhile, so these promises have to
    // settle and wake await() without any help from the main queue.
    std::thread waiter([&] {
        value = Promise<int>([](auto resolve, auto) { resolve(5); }).await();
        try {
            Promise<int>([](auto, auto reject) { reject(TestError{9}); }).await();
        } catch (const platform::Error& error) {
            errorCode = error.as<TestError>()->code;
        }
        try {
            Promise<void>([](auto, auto, const PromiseStatus& status) { status.cancel(); }).await();
        } catch (const platform::Error& error) {
            // await() has no return value for a cancellation, so it throws a PromiseError of kind
            // cancelled, although a cancelled promise reports no error() of its own.
            sawCancellation = error.is<PromiseError>() && error.as<PromiseError>()->kind == PromiseError::Kind::cancelled;
        }
    });
    waiter.join();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(errorCode, 9);
    EXPECT_TRUE(sawCancellation);
}

TEST(Promise, awaitWorksWhenTheSettlementComesFromTheMainQueue) {
    // A background loader blocks its own thread while the reply it waits for is delivered on the main queue.
    std::atomic<int> loaded = 0;
    auto loader = Promise<void>([&](auto resolve, auto) {
        loaded = Promise<int>(platform::Context::main(), [](auto resolveReply, auto) { resolveReply(3); }).await();
        resolve();
    });
    // The inner body needs the main queue, so this wait has to turn the run loop; simply blocking
    // the main thread here would leave both promises pending forever.
    ASSERT_TRUE(settles(loader));
    EXPECT_EQ(loaded, 3);
}

// A queue's work blocked on a promise waits for something else: it does not count as background activity until the
// promise settles, and from then on until it handed its result on.
TEST(Promise, workBlockedInAwaitCountsAgainFromTheSettlingOn) {
    // Finishes work left over from earlier tests, which would otherwise blur the idle checks
    // below.
    platform::MainRunLoop::drain();
    std::function<void(int)> settle;
    const Promise<int> reply(platform::Context::main(), [&](auto resolve, auto) { settle = resolve; });
    ASSERT_TRUE(settles(Promise<int>::resolved(0)));  // the body has run on the main queue
    std::atomic<bool> delivered = false;
    DispatchQueue::global().async([&] {
        const int value = reply.await();
        // The value is copied because the worker's block may have returned before the main queue
        // runs this one.
        DispatchQueue::main().async([&, value] { delivered = value == 8; });
    });
    // Idle is reached while the worker still sits in await(), which shows that blocked work is not
    // counted.
    EXPECT_TRUE(platform::MainRunLoop::runUntil([] { return platform::MainRunLoop::isIdle(); }));
    EXPECT_FALSE(delivered);

    settle(8);
    EXPECT_TRUE(platform::MainRunLoop::runUntil([] { return platform::MainRunLoop::isIdle(); }));
    EXPECT_TRUE(delivered);  // never idle between the settling and the result on the main queue
}

// The promise is already settled, so await() would not even have to block: the check is on the
// calling thread, not on the outcome. EXPECT_DEATH matches the message as a regular expression,
// hence the escaped parentheses.
TEST(PromiseDeathTest, awaitOnTheMainThreadStopsTheProgram) {
    EXPECT_DEATH(Promise<int>::resolved(1).await(), "Promise::await\\(\\) called on the main thread");
}
