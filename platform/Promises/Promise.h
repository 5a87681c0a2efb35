#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "Core/Error.h"
#include "Core/FatalError.h"
#include "Dispatch/BackgroundActivity.h"
#include "Dispatch/Clock.h"
#include "Dispatch/DispatchQueue.h"
#include "Dispatch/Thread.h"
#include "Promises/Context.h"
#include "Promises/InvalidationToken.h"
#include "Promises/PromiseError.h"
#include "Promises/PromiseState.h"

template <class T>
class Promise;

// What a running body can ask about its own promise.
class PromiseStatus {
public:
    PromiseStatus(std::optional<InvalidationToken> token, std::function<void()> cancel)
        : token_(std::move(token)), cancel_(std::move(cancel)) {}

    // True once the token the promise was made with has been invalidated.
    bool isCancelled() const { return token_ && token_->isInvalidated(); }
    // Ends the promise as cancelled: neither its continuations nor its error handlers run.
    void cancel() const { cancel_(); }

private:
    std::optional<InvalidationToken> token_;
    std::function<void()> cancel_;
};

namespace platform::detail {

template <class P>
struct PromiseTraits : std::false_type {};
template <class U>
struct PromiseTraits<Promise<U>> : std::true_type {
    using Value = U;
};

template <class T>
struct ResolveFunction {
    using type = std::function<void(T)>;
};
template <>
struct ResolveFunction<void> {
    using type = std::function<void()>;
};

// Calls a continuation with the promised value, or with nothing for a promise of void.
template <class T, class F>
decltype(auto) callWithValue(F& function, const Stored<T>& value) {
    if constexpr (std::is_void_v<T>) {
        return function();
    } else {
        return function(value);
    }
}

template <class T, class F>
using ContinuationResult = decltype(callWithValue<T>(std::declval<F&>(), std::declval<const Stored<T>&>()));

// Runs `work`; an Error it throws, or a standard exception, rejects `target` instead.
template <class T, class Work>
void settleOnThrow(PromiseState<T>& target, Work&& work) {
    try {
        work();
    } catch (const Error& error) {
        target.settle(Outcome<T>(std::in_place_index<2>, error));
    } catch (const std::exception& exception) {
        target.settle(Outcome<T>(std::in_place_index<2>, Error(GenericError{exception.what()})));
    }
}

// Passes a rejection or a cancellation on to a promise of another type.
template <class U, class SourceOutcome>
void forwardFailure(const SourceOutcome& outcome, PromiseState<U>& target) {
    if (const auto* error = std::get_if<Error>(&outcome)) {
        target.settle(Outcome<U>(std::in_place_index<2>, *error));
    } else {
        target.settle(Outcome<U>(std::in_place_index<3>, Cancelled{}));
    }
}

// A promise of U that follows a promise of T: once that one resolves, `onValue(value, target)` runs in `context` and
// settles this one (the target); a rejection or a cancellation passes straight through. The state and the
// continuation are one object, so a step of a chain costs one allocation.
template <class T, class U, class OnValue>
class ContinuationState final : public PromiseState<U>, public PromiseObserver<T> {
public:
    ContinuationState(platform::Context context, OnValue onValue) : context_(context), onValue_(std::move(onValue)) {}

    void promiseSettled(const Outcome<T>& outcome, std::shared_ptr<PromiseObserver<T>> self) override {
        if (outcome.index() != 1) return forwardFailure(outcome, *this);
        context_.run([self = std::static_pointer_cast<ContinuationState>(std::move(self)),
                      value = std::get<1>(outcome)]() mutable {
            settleOnThrow(*self, [&] { self->onValue_(value, self); });
        });
    }

private:
    platform::Context context_;
    OnValue onValue_;
};

}  // namespace platform::detail

// A value that arrives later, or an error, or a cancellation; it settles exactly once and later settlements are
// ignored. A promise starts its body at once, in its context (background by default), and hands the outcome to
// continuations in theirs (main by default). Thread-safe.
template <class T>
class Promise {
    using State = platform::detail::PromiseState<T>;
    using Outcome = platform::detail::Outcome<T>;

public:
    using Value = T;
    using Stored = platform::detail::Stored<T>;
    using Resolve = typename platform::detail::ResolveFunction<T>::type;
    using Reject = std::function<void(platform::Error)>;
    // Asked after each rejected attempt with the attempts still allowed and the error; false ends the retries.
    using RetryCondition = std::function<bool(int remainingAttempts, const platform::Error& error)>;

    template <class Body>
    static constexpr bool takesStatus = std::is_invocable_v<Body&, Resolve, Reject, const PromiseStatus&>;
    template <class Body>
    static constexpr bool isBody = takesStatus<Body> || std::is_invocable_v<Body&, Resolve, Reject>;

    template <class Body>
        requires isBody<Body>
        explicit Promise(Body body) : Promise(platform::Context::background(), std::nullopt, std::move(body)) {}

        template <class Body>
        requires isBody<Body> Promise(platform::Context context, Body body)
            : Promise(context, std::nullopt, std::move(body)) {}

        template <class Body>
        requires isBody<Body> Promise(platform::Context context, InvalidationToken token, Body body)
            : Promise(context, std::optional<InvalidationToken>(std::move(token)), std::move(body)) {}

        static Promise resolved(Stored value) {
            auto promise = pending();
            promise.state_->settle(Outcome(std::in_place_index<1>, std::move(value)));
            return promise;
    }
    static Promise resolved()
        requires std::is_void_v<T>
    {
        return resolved(Stored{});
    }
    static Promise rejected(platform::Error error) {
        auto promise = pending();
        promise.state_->settle(Outcome(std::in_place_index<2>, std::move(error)));
        return promise;
    }

    // Runs `continuation` with the value. It may return nothing (the new promise keeps this value), a value (the new
    // promise resolves with it) or a promise (the new promise follows it). Rejections and cancellations pass through
    // without calling it; an Error it throws rejects the new promise.
    template <class F>
    auto then(F continuation) const {
        return then(platform::Context::main(), std::move(continuation));
    }

    template <class F>
    auto then(platform::Context context, F continuation) const {
        using Result = platform::detail::ContinuationResult<T, F>;
        if constexpr (platform::detail::PromiseTraits<Result>::value) {
            using U = typename platform::detail::PromiseTraits<Result>::Value;
            return chain<U>(context, [continuation](const Stored& value, auto& target) mutable {
                Result next = platform::detail::callWithValue<T>(continuation, value);
                next.state_->observe([target](const platform::detail::Outcome<U>& outcome) { target->settle(outcome); });
            });
        } else if constexpr (std::is_void_v<Result>) {
            return chain<T>(context, [continuation](const Stored& value, auto& target) mutable {
                platform::detail::callWithValue<T>(continuation, value);
                target->settle(Outcome(std::in_place_index<1>, value));
            });
        } else {
            return chain<Result>(context, [continuation](const Stored& value, auto& target) mutable {
                target->settle(platform::detail::Outcome<Result>(
                    std::in_place_index<1>, platform::detail::callWithValue<T>(continuation, value)));
            });
        }
    }

    // Runs `handler` with the error of a rejection; the new promise settles as this one did. Not called for a
    // cancellation.
    template <class F>
    Promise catch_(F handler) const {
        return catch_(platform::Context::main(), std::move(handler));
    }

    template <class F>
    Promise catch_(platform::Context context, F handler) const {
        auto next = pending();
        state_->observe([context, handler = std::move(handler), target = next.state_](const Outcome& outcome) {
            const auto* error = std::get_if<platform::Error>(&outcome);
            if (!error) {
                target->settle(outcome);
                return;
            }
            context.run([handler, error = *error, target]() mutable {
                platform::detail::settleOnThrow(*target, [&] {
                    handler(error);
                    target->settle(Outcome(std::in_place_index<2>, error));
                });
            });
        });
        return next;
    }

    // Runs `handler` whatever the outcome, cancellation included; the new promise then settles as this one did.
    template <class F>
    Promise always(F handler) const {
        return always(platform::Context::main(), std::move(handler));
    }

    template <class F>
    Promise always(platform::Context context, F handler) const {
        auto next = pending();
        state_->observe([context, handler = std::move(handler), target = next.state_](const Outcome& outcome) {
            context.run([handler, outcome, target]() mutable {
                platform::detail::settleOnThrow(*target, [&] {
                    handler();
                    target->settle(outcome);
                });
            });
        });
        return next;
    }

    // A promise that settles as this one does, or is rejected with `error` (a timeout error when none is given) when
    // the current clock passes `seconds` from now first.
    Promise timeout(TimeInterval seconds, std::optional<platform::Error> error = std::nullopt) const {
        auto next = pending();
        auto clock = platform::Clock::current();
        const auto timer =
            clock->schedule(DispatchTime::now() + seconds,
                            [target = next.state_, error = error.value_or(platform::Error(PromiseError::timeout()))] {
                                target->settle(Outcome(std::in_place_index<2>, error));
                            });
        state_->observe([target = next.state_, clock, timer](const Outcome& outcome) {
            target->settle(outcome);
            clock->cancel(timer);
        });
        return next;
    }

    // Runs the body again after each rejection, `attempts` times in all at most, each new attempt `delay` seconds
    // after the last one was rejected, while `condition` allows it. The first attempt that resolves resolves the
    // whole; the last rejection, or the one the condition refuses, rejects it; a cancelled attempt cancels it and
    // ends the retries. Attempts never overlap. A promise made by a continuation has no body of its own to run again:
    // its one outcome is final.
    Promise retry(int attempts = 3, TimeInterval delay = 0, RetryCondition condition = nullptr) const {
        auto next = pending();
        auto retrier = std::make_shared<Retrier>(Retrier{remake_, next.state_, attempts - 1, delay, std::move(condition)});
        watchAttempt(*this, std::move(retrier));
        return next;
    }

    // Blocks the calling thread until the promise settles; returns the value or throws the error. A cancellation
    // throws PromiseError::cancelled. Stops the program when called on the main thread, which must never block.
    T await() const {
        if (platform::Thread::isMainThread())
            fatalError("Promise::await() called on the main thread, which must never block");
        struct Waiter {
            std::mutex mutex;
            std::condition_variable settled;
            bool done = false;
            platform::BackgroundActivity::BlockedWait blocked;
        };
        auto waiter = std::make_shared<Waiter>();
        state_->observe([waiter](const Outcome&) {
            {
                std::lock_guard lock(waiter->mutex);
                waiter->done = true;
                waiter->blocked.wake();
            }
            waiter->settled.notify_all();
        });
        {
            std::unique_lock lock(waiter->mutex);
            if (!waiter->done) waiter->blocked.suspend();
            waiter->settled.wait(lock, [&] { return waiter->done; });
        }
        auto outcome = state_->outcome();
        if (auto* error = std::get_if<platform::Error>(&outcome)) throw *error;
        if (std::holds_alternative<platform::detail::Cancelled>(outcome))
            throw platform::Error(PromiseError::cancelled());
        if constexpr (!std::is_void_v<T>) return std::move(std::get<1>(outcome));
    }

    bool isPending() const { return std::holds_alternative<platform::detail::Pending>(state_->outcome()); }
    bool isCancelled() const { return std::holds_alternative<platform::detail::Cancelled>(state_->outcome()); }
    std::optional<Stored> value() const {
        auto outcome = state_->outcome();
        if (outcome.index() != 1) return std::nullopt;
        return std::get<1>(std::move(outcome));
    }
    std::optional<platform::Error> error() const {
        auto outcome = state_->outcome();
        if (auto* error = std::get_if<platform::Error>(&outcome)) return *error;
        return std::nullopt;
    }

private:
    template <class U>
    friend class Promise;

    struct Retrier {
        std::function<Promise()> remake;
        std::shared_ptr<State> target;
        int remainingAttempts;
        TimeInterval delay;
        RetryCondition condition;
    };

    explicit Promise(std::shared_ptr<State> state) : state_(std::move(state)) {}

    template <class Body>
    Promise(platform::Context context, std::optional<InvalidationToken> token, Body body)
        : state_(std::make_shared<State>()) {
        remake_ = [context, token, body] { return Promise(context, token, body); };
        context.run([state = state_, token = std::move(token), body = std::move(body)]() mutable {
            Resolve resolve = [state](auto&&... value) {
                state->settle(Outcome(std::in_place_index<1>, Stored(std::forward<decltype(value)>(value)...)));
            };
            Reject reject = [state](platform::Error error) {
                state->settle(Outcome(std::in_place_index<2>, std::move(error)));
            };
            platform::detail::settleOnThrow(*state, [&] {
                if constexpr (takesStatus<Body>) {
                    const PromiseStatus status(token, [state] {
                        state->settle(Outcome(std::in_place_index<3>, platform::detail::Cancelled{}));
                    });
                    body(resolve, reject, status);
                } else {
                    body(resolve, reject);
                }
            });
        });
    }

    static Promise pending() { return Promise(std::make_shared<State>()); }

    // A promise of U that follows this one: `onValue(value, target)` runs in `context` with the value and settles
    // `target`; failures pass through.
    template <class U, class OnValue>
    Promise<U> chain(platform::Context context, OnValue onValue) const {
        auto next =
            std::make_shared<platform::detail::ContinuationState<T, U, OnValue>>(context, std::move(onValue));
        state_->observe(next);
        return Promise<U>(std::move(next));
    }

    static void watchAttempt(const Promise& attempt, std::shared_ptr<Retrier> retrier) {
        attempt.state_->observe([retrier](const Outcome& outcome) {
            const auto* error = std::get_if<platform::Error>(&outcome);
            const bool mayRetry = error && retrier->remake && retrier->remainingAttempts > 0 &&
                                  (!retrier->condition || retrier->condition(retrier->remainingAttempts, *error));
            if (!mayRetry) {
                retrier->target->settle(outcome);
                return;
            }
            --retrier->remainingAttempts;
            auto runNext = [retrier] { watchAttempt(retrier->remake(), retrier); };
            if (retrier->delay > 0) {
                DispatchQueue::global(QualityOfService::background)
                    .asyncAfter(DispatchTime::now() + retrier->delay, std::move(runNext));
            } else {
                runNext();
            }
        });
    }

    std::shared_ptr<State> state_;
    // Makes a fresh run of this promise's body; empty for promises made by continuations.
    std::function<Promise()> remake_;
};
