#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "QuartzCore/CAAnimation.h"

struct UIViewAnimationOptions {
    std::uint64_t rawValue = 0;

    static constexpr UIViewAnimationOptions allowUserInteraction() { return {1 << 1}; }
    static constexpr UIViewAnimationOptions beginFromCurrentState() { return {1 << 2}; }
    static constexpr UIViewAnimationOptions curveEaseInOut() { return {0}; }
    static constexpr UIViewAnimationOptions curveEaseIn() { return {1 << 16}; }
    static constexpr UIViewAnimationOptions curveEaseOut() { return {2 << 16}; }
    static constexpr UIViewAnimationOptions curveLinear() { return {3 << 16}; }
    static constexpr UIViewAnimationOptions transitionFlipFromLeft() { return {1 << 20}; }
    static constexpr UIViewAnimationOptions transitionFlipFromRight() { return {2 << 20}; }
    static constexpr UIViewAnimationOptions transitionCurlUp() { return {3 << 20}; }
    static constexpr UIViewAnimationOptions transitionCurlDown() { return {4 << 20}; }
    static constexpr UIViewAnimationOptions transitionCrossDissolve() { return {5 << 20}; }
    static constexpr UIViewAnimationOptions transitionFlipFromTop() { return {6 << 20}; }
    static constexpr UIViewAnimationOptions transitionFlipFromBottom() { return {7 << 20}; }

    constexpr bool contains(UIViewAnimationOptions other) const { return (rawValue & other.rawValue) == other.rawValue; }
    friend constexpr UIViewAnimationOptions operator|(UIViewAnimationOptions a, UIViewAnimationOptions b) {
        return {a.rawValue | b.rawValue};
    }
    friend constexpr bool operator==(UIViewAnimationOptions, UIViewAnimationOptions) = default;
};

enum class UIViewAnimationCurve { easeInOut, easeIn, easeOut, linear };

namespace platform {

// What one view animation does to one property of one view: the model already holds `to`; this record says how
// the change is shown. It lives on the view until the animation ends or a later one of the same property replaces it.
struct ViewPropertyAnimation {
    std::string property;  // "frame", "bounds", "center", "alpha", "transform", "backgroundColor", or "transition"
    std::optional<CAValue> from;
    std::optional<CAValue> to;
    double duration = 0;
    double delay = 0;
    UIViewAnimationCurve curve = UIViewAnimationCurve::easeInOut;
    std::optional<double> springDamping;
    double initialSpringVelocity = 0;
    UIViewAnimationOptions options;
    double beginTime = 0;  // on the current clock, when the animation was made
};

}  // namespace platform

using UIViewAnimationCompletion = std::function<void(bool finished)>;
