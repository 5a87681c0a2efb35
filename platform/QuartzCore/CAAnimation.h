#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ObjC/NSObject.h"
#include "QuartzCore/CGColor.h"
#include "QuartzCore/CGGeometry.h"

// A value an animation moves between.
using CAValue = std::variant<double, CGPoint, CGSize, CGRect, CGAffineTransform, CGColor>;

enum class CAMediaTimingFunctionName { default_, linear, easeIn, easeOut, easeInEaseOut };

struct CAMediaTimingFunction {
    CAMediaTimingFunctionName name = CAMediaTimingFunctionName::default_;
    static CAMediaTimingFunction named(CAMediaTimingFunctionName name) { return {name}; }
    friend bool operator==(const CAMediaTimingFunction&, const CAMediaTimingFunction&) = default;
};


// An animation as a record of what it does and when; the renderer shows its value at the clock's present. A layer
// keeps the animations added to it until they end (see CALayer::addAnimation).
class CAAnimation : public NSObject {
    NS_RUNTIME_NAME("CAAnimation")

    // Seconds; 0 means the platform's default of 0.25.
    double duration = 0;
    // When the animation started, on the current clock (set by the layer when it is added with 0).
    double beginTime = 0;
    std::optional<CAMediaTimingFunction> timingFunction;
    float repeatCount = 0;
    bool autoreverses = false;
    bool isRemovedOnCompletion = true;

    virtual std::shared_ptr<CAAnimation> copy() const = 0;

    double effectiveDuration() const { return duration > 0 ? duration : 0.25; }
    bool repeatsForever() const { return repeatCount == std::numeric_limits<float>::infinity(); }
    // How long the animation runs in all, repeats and reversals included; none when it runs forever.
    std::optional<double> activeDuration() const;
};

class CAPropertyAnimation : public CAAnimation {
    NS_RUNTIME_NAME("CAPropertyAnimation")
    std::string keyPath;
};

class CABasicAnimation final : public CAPropertyAnimation {
    NS_RUNTIME_NAME("CABasicAnimation")
    static std::shared_ptr<CABasicAnimation> animationWithKeyPath(std::string keyPath);

    std::optional<CAValue> fromValue;
    std::optional<CAValue> toValue;

    std::shared_ptr<CAAnimation> copy() const override;
};

class CAKeyframeAnimation final : public CAPropertyAnimation {
    NS_RUNTIME_NAME("CAKeyframeAnimation")
    static std::shared_ptr<CAKeyframeAnimation> animationWithKeyPath(std::string keyPath);

    std::vector<CAValue> values;
    std::vector<double> keyTimes;

    std::shared_ptr<CAAnimation> copy() const override;
};

inline constexpr const char* kCATransitionFade = "fade";
inline constexpr const char* kCATransitionMoveIn = "moveIn";
inline constexpr const char* kCATransitionPush = "push";
inline constexpr const char* kCATransitionReveal = "reveal";

// A transition of a layer's whole content from its old look to its new one.
class CATransition final : public CAAnimation {
    NS_RUNTIME_NAME("CATransition")
    static std::shared_ptr<CATransition> make() { return std::make_shared<CATransition>(); }

    std::string type = kCATransitionFade;
    std::optional<std::string> subtype;

    std::shared_ptr<CAAnimation> copy() const override;
};

// The current clock's present in seconds, the time base of beginTime.
double CACurrentMediaTime();
