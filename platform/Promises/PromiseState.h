#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Core/Error.h"

namespace platform::detail {

struct Cancelled {};

// What a promise of T holds: nothing yet, a value, an error or a cancellation. `void` promises hold std::monostate.
template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

struct Pending {};

template <class T>
using Outcome = std::variant<Pending, Stored<T>, Error, Cancelled>;

// What a promise tells once it has settled: each observer hears the outcome exactly once, on the settling thread, and
// only hands work on. The promise lets go of the observer with the call: `self` is the promise's reference to it,
// which work the observer hands on may keep.
template <class T>
class PromiseObserver {
public:
    virtual ~PromiseObserver() = default;
    virtual void promiseSettled(const Outcome<T>& outcome, std::shared_ptr<PromiseObserver> self) = 0;
};

template <class T, class F>
class FunctionObserver final : public PromiseObserver<T> {
public:
    explicit FunctionObserver(F function) : function_(std::move(function)) {}
    void promiseSettled(const Outcome<T>& outcome, std::shared_ptr<PromiseObserver<T>>) override { function_(outcome); }

private:
    F function_;
};

// The shared heart of a promise: settles once, later settlements are ignored, and hands the outcome to every
// observer exactly once, outside the lock, on the settling thread.
template <class T>
class PromiseState {
public:
    using Observer = std::shared_ptr<PromiseObserver<T>>;

    bool settle(Outcome<T> outcome) {
        Observer first;
        std::vector<Observer> others;
        {
            std::lock_guard lock(mutex());
            if (!std::holds_alternative<Pending>(outcome_)) return false;
            outcome_ = std::move(outcome);
            first = std::move(firstObserver_);
            others = std::move(otherObservers_);
        }
        if (first) tell(std::move(first));
        for (auto& observer : others) tell(std::move(observer));
        return true;
    }

    void observe(Observer observer) {
        {
            std::lock_guard lock(mutex());
            if (std::holds_alternative<Pending>(outcome_)) {
                if (!firstObserver_) {
                    firstObserver_ = std::move(observer);
                } else {
                    otherObservers_.push_back(std::move(observer));
                }
                return;
            }
        }
        tell(std::move(observer));
    }

    template <class F>
        requires std::is_invocable_v<F&, const Outcome<T>&>
    void observe(F function) {
        observe(std::make_shared<FunctionObserver<T, F>>(std::move(function)));
    }

    Outcome<T> outcome() const {
        std::lock_guard lock(mutex());
        return outcome_;
    }

private:
    // Once settled the outcome never changes, so it is read without the lock.
    void tell(Observer observer) const {
        auto& told = *observer;
        told.promiseSettled(outcome_, std::move(observer));
    }

    // A state's lock is one of a fixed set that all promises share, picked by the state's address: a long chain of
    // pending promises then carries no mutex per step. No code holds two of these locks at once (observers run
    // outside them), so two states sharing one cannot deadlock.
    std::mutex& mutex() const {
        static std::array<std::mutex, 64> locks;
        return locks[(reinterpret_cast<std::uintptr_t>(this) / alignof(std::max_align_t)) % locks.size()];
    }

    Outcome<T> outcome_;
    // Nearly every promise has one observer, kept without an allocation of its own.
    Observer firstObserver_;
    std::vector<Observer> otherObservers_;
};

}  // namespace platform::detail
