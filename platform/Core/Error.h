#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

namespace platform {

// Any value that can describe itself can travel as an Error.
template <class E>
concept ErrorValue = std::copy_constructible<E> && requires(const E& error) {
    { error.description() } -> std::convertible_to<std::string>;
};

// A type-erased error value, cheap to copy and safe to share between threads. Callers tell kinds apart with as<E>(),
// the way one would cast an error to a concrete type; it can also be thrown and caught as itself.
class Error {
public:
    // Error itself is ruled out first: asking whether Error is an ErrorValue would ask whether it is copyable, which
    // would consider this very constructor again (clang refuses the loop).
    template <class E>
        requires(!std::same_as<std::decay_t<E>, Error> && ErrorValue<E>)
    Error(E value) : payload_(std::make_shared<Payload<E>>(std::move(value))) {}

    template <ErrorValue E>
    const E* as() const {
        const auto* payload = dynamic_cast<const Payload<E>*>(payload_.get());
        return payload ? &payload->value : nullptr;
    }

    template <ErrorValue E>
    bool is() const {
        return as<E>() != nullptr;
    }

    std::string description() const { return payload_->describe(); }

private:
    struct Erased {
        virtual ~Erased() = default;
        virtual std::string describe() const = 0;
    };
    template <class E>
    struct Payload final : Erased {
        explicit Payload(E v) : value(std::move(v)) {}
        std::string describe() const override { return value.description(); }
        E value;
    };

    std::shared_ptr<const Erased> payload_;
};

// An error that only carries a message: what a caught standard exception becomes.
struct GenericError {
    std::string message;
    std::string description() const { return message; }
};

}  // namespace platform
