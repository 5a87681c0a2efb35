#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {

// A value made on first use, exactly once even when first used from several threads at the same time.
template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T()> make) : make_(std::move(make)) {}

    T& get() {
        std::call_once(once_, [this] {
            value_.emplace(make_());
            make_ = nullptr;
        });
        return *value_;
    }
    T& operator*() { return get(); }
    T* operator->() { return &get(); }

private:
    std::once_flag once_;
    std::function<T()> make_;
    std::optional<T> value_;
};

}  // namespace platform
