#pragma once

#include <functional>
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

// The shared heart of a promise: settles once, later settlements are ignored, and hands the outcome to every
// observer exactly once, outside the lock, on the settling thread. Observers only hand work on.
template <class T>
class PromiseState {
public:
    using Observer = std::function<void(const Outcome<T>&)>;

    bool settle(Outcome<T> outcome) {
        std::vector<Observer> observers;
        {
            std::lock_guard lock(mutex_);
            if (!std::holds_alternative<Pending>(outcome_)) return false;
            outcome_ = std::move(outcome);
            observers = std::exchange(observers_, {});
        }
        for (auto& observer : observers) observer(outcome_);
        return true;
    }

    void observe(Observer observer) {
        {
            std::lock_guard lock(mutex_);
            if (std::holds_alternative<Pending>(outcome_)) {
                observers_.push_back(std::move(observer));
                return;
            }
        }
        // Once settled the outcome never changes, so it can be read without the lock.
        observer(outcome_);
    }

    Outcome<T> outcome() const {
        std::lock_guard lock(mutex_);
        return outcome_;
    }

private:
    mutable std::mutex mutex_;
    Outcome<T> outcome_;
    std::vector<Observer> observers_;
};

}  // namespace platform::detail
