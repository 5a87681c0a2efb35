/*
 * Works out how long an animation runs and makes the copies that layers keep.
 * CALayer::addAnimation uses both: it stores the result of copy(), so later changes to the
 * caller's object do not reach the layer, and uses activeDuration() to schedule the removal.
 */
#include "QuartzCore/CAAnimation.h"

#include <algorithm>
#include <type_traits>

#include "Dispatch/DispatchTime.h"

// A repeatCount below 1, including the default 0, counts as one full cycle. For example, duration
// 0 with autoreverses and repeatCount 3 gives 0.25 * 2 * 3 = 1.5 seconds.
std::optional<double> CAAnimation::activeDuration() const {
    if (repeatsForever()) return std::nullopt;
    const double cycle = effectiveDuration() * (autoreverses ? 2 : 1);
    return cycle * std::max(1.0, static_cast<double>(repeatCount));
}

std::shared_ptr<CABasicAnimation> CABasicAnimation::animationWithKeyPath(std::string keyPath) {
    auto animation = std::make_shared<CABasicAnimation>();
    animation->keyPath = std::move(keyPath);
    return animation;
}

namespace {
// Copies field by field into a new object of the concrete class T. A field added to an animation
// class must be added here too, or copies silently fall back to its default.
template <class T>
std::shared_ptr<CAAnimation> copyOf(const T& animation) {
    auto copy = std::make_shared<T>();
    copy->duration = animation.duration;
    copy->beginTime = animation.beginTime;
    copy->timingFunction = animation.timingFunction;
    copy->repeatCount = animation.repeatCount;
    copy->autoreverses = animation.autoreverses;
    copy->isRemovedOnCompletion = animation.isRemovedOnCompletion;
    if constexpr (std::is_base_of_v<CAPropertyAnimation, T>) copy->keyPath = animation.keyPath;
    if constexpr (std::is_same_v<T, CABasicAnimation>) {
        copy->fromValue = animation.fromValue;
        copy->toValue = animation.toValue;
    }
    if constexpr (std::is_same_v<T, CAKeyframeAnimation>) {
        copy->values = animation.values;
        copy->keyTimes = animation.keyTimes;
    }
    if constexpr (std::is_same_v<T, CATransition>) {
        copy->type = animation.type;
        copy->subtype = animation.subtype;
    }
    return copy;
}
}  // namespace

std::shared_ptr<CAAnimation> CABasicAnimation::copy() const { return copyOf(*this); }

std::shared_ptr<CAKeyframeAnimation> CAKeyframeAnimation::animationWithKeyPath(std::string keyPath) {
    auto animation = std::make_shared<CAKeyframeAnimation>();
    animation->keyPath = std::move(keyPath);
    return animation;
}

std::shared_ptr<CAAnimation> CAKeyframeAnimation::copy() const { return copyOf(*this); }

std::shared_ptr<CAAnimation> CATransition::copy() const { return copyOf(*this); }

// Follows whatever clock DispatchTime uses; a count of 1,500,000,000 reads as 1.5 seconds.
double CACurrentMediaTime() { return DispatchTime::now().sinceClockStart.count() / 1e9; }
