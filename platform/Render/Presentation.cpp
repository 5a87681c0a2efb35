/*
 * Samples a layer at one moment by starting from its model values and overwriting them with what
 * the running animations show. Presentation::of lets the view's animations act first and then
 * hands each result to the layer's own animations as their model value, so a layer animation has
 * the last word. Both routes turn time into progress from 0 to 1, bend it through a timing curve
 * or spring and blend two values with interpolate. An empty optional means that no animation
 * applies and the earlier value stands. No state is kept here, so results agree within a frame
 * when the callers pass the same `now`. toSuperlayer then folds the sampled geometry into one
 * matrix.
 */
#include "Render/Presentation.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "UIKit/UIView.h"

namespace platform::render {

namespace {
// A cubic Bézier timing curve from (0, 0) to (1, 1) through two control points, solved for x by bisection.
double bezier(double x, double x1, double y1, double x2, double y2) {
    // One coordinate of the curve at parameter t. The start point 0 adds no term and the end point
    // 1 adds t³, so the two control values suffice for x as well as y.
    const auto at = [](double t, double p1, double p2) {
        const double u = 1 - t;
        return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
    };
    // Halving works because x grows with t while the control points' x lie between 0 and 1. Thirty
    // steps narrow t to about a billionth.
    double low = 0, high = 1, t = x;
    for (int step = 0; step < 30; ++step) {
        t = (low + high) / 2;
        (at(t, x1, x2) < x ? low : high) = t;
    }
    // With the easeIn points, t = 0.5 lies at x = 0.6575 and y = 0.5, so about two thirds of the
    // time brings half of the change.
    return at(t, y1, y2);
}

double eased(UIViewAnimationCurve curve, double x) {
    switch (curve) {
        case UIViewAnimationCurve::linear: return x;
        case UIViewAnimationCurve::easeIn: return bezier(x, 0.42, 0, 1, 1);
        case UIViewAnimationCurve::easeOut: return bezier(x, 0, 0, 0.58, 1);
        case UIViewAnimationCurve::easeInOut: return bezier(x, 0.42, 0, 0.58, 1);
    }
    return x;
}

// Without a timing function the progress stays linear.
double eased(const std::optional<CAMediaTimingFunction>& function, double x) {
    if (!function) return x;
    switch (function->name) {
        case CAMediaTimingFunctionName::linear: return x;
        case CAMediaTimingFunctionName::easeIn: return eased(UIViewAnimationCurve::easeIn, x);
        case CAMediaTimingFunctionName::easeOut: return eased(UIViewAnimationCurve::easeOut, x);
        case CAMediaTimingFunctionName::easeInEaseOut: return eased(UIViewAnimationCurve::easeInOut, x);
        // This curve has no UIViewAnimationCurve counterpart, so its control points stand here.
        case CAMediaTimingFunctionName::default_: return bezier(x, 0.25, 0.1, 0.25, 1);
    }
    return x;
}

// A damped spring that settles (to a thousandth) at the end of the animation; a damping ratio of 1 or more does not
// overshoot.
double spring(double damping, double x) {
    // The floor keeps the division below finite when the damping is zero or negative.
    const double ratio = std::max(damping, 0.05);
    // Chosen so that the envelope exp(-ratio * omega * x) is exactly 1/1000 at x = 1 for a ratio
    // below 1. Ratios above 1 move as 1 does.
    const double omega = std::log(1000.0) / std::min(ratio, 1.0);
    // Critical damping needs its own formula, because `damped` below would be zero here and is
    // divided by.
    if (ratio >= 1) return 1 - std::exp(-omega * x) * (1 + omega * x);
    // The frequency of the swing. With a ratio of 0.5, omega is about 13.8 and damped about 12, so
    // the first peak comes near x = 0.26 and reaches about 1.16.
    const double damped = omega * std::sqrt(1 - ratio * ratio);
    return 1 - std::exp(-ratio * omega * x) *
                   (std::cos(damped * x) + ratio * omega / damped * std::sin(damped * x));
}

// t is not clamped, so a spring that passes 1 carries the value beyond b: from 10 to 20 at t =
// 1.16 gives 21.6.
double lerp(double a, double b, double t) { return a + (b - a) * t; }

CAValue interpolate(const CAValue& from, const CAValue& to, double t) {
    // Values of different kinds cannot be blended, so the first holds until t reaches 1 and then
    // the second takes over.
    if (from.index() != to.index()) return t < 1 ? from : to;
    return std::visit(
        [&](const auto& a) -> CAValue {
            using T = std::decay_t<decltype(a)>;
            // The index check above guarantees that `to` holds the same kind, so this get does not
            // throw.
            const auto& b = std::get<T>(to);
            if constexpr (std::is_same_v<T, double>) {
                return lerp(a, b, t);
            } else if constexpr (std::is_same_v<T, CGPoint>) {
                return CGPoint{lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
            } else if constexpr (std::is_same_v<T, CGSize>) {
                return CGSize{lerp(a.width, b.width, t), lerp(a.height, b.height, t)};
            } else if constexpr (std::is_same_v<T, CGRect>) {
                return CGRect{lerp(a.origin.x, b.origin.x, t), lerp(a.origin.y, b.origin.y, t),
                              lerp(a.size.width, b.size.width, t), lerp(a.size.height, b.size.height, t)};
            } else if constexpr (std::is_same_v<T, CGAffineTransform>) {
                // The six entries are blended one by one, without splitting the matrix into
                // rotation and scale. Halfway from the identity to a scale of 3, a and d are 2.
                return CGAffineTransform{lerp(a.a, b.a, t),   lerp(a.b, b.b, t),   lerp(a.c, b.c, t),
                                         lerp(a.d, b.d, t),   lerp(a.tx, b.tx, t), lerp(a.ty, b.ty, t)};
            } else {
                return CGColor{lerp(a.red, b.red, t), lerp(a.green, b.green, t), lerp(a.blue, b.blue, t),
                               lerp(a.alpha, b.alpha, t)};
            }
        },
        from);
}

// The value a view animation shows at `now`, or none once it has ended.
std::optional<CAValue> viewAnimationValue(const UIView& view, const char* property, double now) {
    const auto animation = view.animationForProperty(property);
    if (!animation || !animation->from || !animation->to) return std::nullopt;
    // Negative while the delay runs. With a begin of 10, a delay of 0.5 and a duration of 2, a
    // `now` of 11 gives 0.5 and x = 0.25.
    const double elapsed = now - animation->beginTime - animation->delay;
    // The test of the duration comes first and also protects the division below from zero.
    if (animation->duration <= 0 || elapsed >= animation->duration) return std::nullopt;
    // The clamp holds x at 0 during the delay, so the view shows the `from` value until the
    // movement starts.
    const double x = std::clamp(elapsed / animation->duration, 0.0, 1.0);
    const double t = animation->springDamping ? spring(*animation->springDamping, x) : eased(animation->curve, x);
    return interpolate(*animation->from, *animation->to, t);
}

// Where a layer animation stands at `now`: none when it has not begun or has ended (and is removed on completion).
std::optional<double> animationProgress(const CAAnimation& animation, double now) {
    const double duration = animation.effectiveDuration();
    double elapsed = now - animation.beginTime;
    if (elapsed < 0) return std::nullopt;
    // An empty active duration means that the animation has no end, so the ending below is
    // skipped.
    const auto active = animation.activeDuration();
    if (active && elapsed >= *active) {
        if (animation.isRemovedOnCompletion) return std::nullopt;
        // An animation that stays after completion is frozen at its last moment, however late
        // `now` is.
        elapsed = *active;
    }
    // A cycle that reverses contains the way out and the way back.
    const double cycle = animation.autoreverses ? 2 * duration : duration;
    double inCycle = std::fmod(elapsed, cycle);
    // Ending on a whole number of cycles leaves a remainder of 0, which would show the start
    // again. With a duration of 2 and an active time of 6, inCycle becomes 2 and x becomes 1. A
    // reversing animation really does end at its start, so it keeps 0.
    if (active && elapsed >= *active && inCycle == 0) inCycle = animation.autoreverses ? 0 : duration;
    double x = inCycle / duration;
    // Folds the way back onto the way out: a duration of 2 and inCycle 3 give 1.5, which becomes
    // 0.5.
    if (x > 1) x = 2 - x;
    // Easing comes after the fold, so the way back retraces the same curve in reverse.
    return eased(animation.timingFunction, std::clamp(x, 0.0, 1.0));
}

// Goes through the layer's animations in key order and lets a later match replace an earlier one.
// They do not add up: each blends from its own ends or from `model`.
std::optional<CAValue> layerAnimationValue(const CALayer& layer, const std::string& keyPath, const CAValue& model,
                                           double now) {
    std::optional<CAValue> value;
    for (const auto& key : layer.animationKeys()) {
        // The cast gives null for an animation that is not a property animation, and such a one is
        // skipped.
        const auto animation = std::dynamic_pointer_cast<const CAPropertyAnimation>(layer.animationForKey(key));
        if (!animation || animation->keyPath != keyPath) continue;
        const auto progress = animationProgress(*animation, now);
        if (!progress) continue;
        if (const auto* basic = dynamic_cast<const CABasicAnimation*>(animation.get())) {
            // A missing end is filled in by the model value. With just a toValue of 0 and a model
            // of 1, progress 0.25 shows 0.75.
            value = interpolate(basic->fromValue.value_or(model), basic->toValue.value_or(model), *progress);
        } else if (const auto* keyframes = dynamic_cast<const CAKeyframeAnimation*>(animation.get());
                   keyframes && !keyframes->values.empty()) {
            const auto& values = keyframes->values;
            const std::size_t last = values.size() - 1;
            std::size_t index = 0;
            double local = 0;
            // Key times count when there is one for each value; otherwise the values are spread
            // evenly.
            if (keyframes->keyTimes.size() == values.size()) {
                while (index < last && keyframes->keyTimes[index + 1] <= *progress) ++index;
                const double start = keyframes->keyTimes[index];
                const double end = index < last ? keyframes->keyTimes[index + 1] : start;
                // Two equal key times, or the last index, leave no span to divide by, so local
                // stays 0.
                local = end > start ? (*progress - start) / (end - start) : 0;
            } else if (last > 0) {
                // Five values have four spans: progress 0.6 gives 2.4, which is index 2 and local
                // 0.4.
                const double scaled = *progress * static_cast<double>(last);
                index = std::min(last, static_cast<std::size_t>(scaled));
                local = scaled - static_cast<double>(index);
            }
            // The last value has no successor to blend with, so it is taken as it is.
            value = index < last ? interpolate(values[index], values[index + 1], local) : values[last];
        }
    }
    return value;
}

double number(const CAValue& value, double fallback) {
    return std::holds_alternative<double>(value) ? std::get<double>(value) : fallback;
}
}  // namespace

double presentedNumber(const CALayer& layer, const std::string& keyPath, double modelValue, double now) {
    const auto value = layerAnimationValue(layer, keyPath, modelValue, now);
    return value ? number(*value, modelValue) : modelValue;
}

Presentation Presentation::of(const CALayer& layer, const UIView* view, double now) {
    // The initialisers follow the order of the struct's fields, so a field added or moved there
    // must be matched here.
    Presentation presentation{layer.bounds(), layer.position(), layer.anchorPoint(), layer.affineTransform(),
                              layer.opacity(), layer.backgroundColor()};
    if (view) {
        if (const auto frame = viewAnimationValue(*view, "frame", now)) {
            // An animation of "frame" must hold CGRects, since std::get throws on another kind.
            // The same rule holds for the typed gets of this block.
            const auto& rect = std::get<CGRect>(*frame);
            // A frame has no field of its own, so it is split into size and position, while the
            // bounds origin stays. With x 100, width 80 and anchor 0.5, position.x is 140.
            presentation.bounds.size = rect.size;
            presentation.position = {rect.minX() + presentation.anchorPoint.x * rect.width(),
                                     rect.minY() + presentation.anchorPoint.y * rect.height()};
        }
        // Bounds and centre come after the frame, so they win where they run together with it.
        if (const auto bounds = viewAnimationValue(*view, "bounds", now)) {
            presentation.bounds = std::get<CGRect>(*bounds);
        }
        if (const auto center = viewAnimationValue(*view, "center", now)) {
            presentation.position = std::get<CGPoint>(*center);
        }
        if (const auto alpha = viewAnimationValue(*view, "alpha", now)) {
            presentation.opacity = static_cast<float>(number(*alpha, presentation.opacity));
        }
        if (const auto transform = viewAnimationValue(*view, "transform", now)) {
            presentation.transform = std::get<CGAffineTransform>(*transform);
        }
        if (const auto color = viewAnimationValue(*view, "backgroundColor", now)) {
            presentation.backgroundColor = std::get<CGColor>(*color);
        }
    }
    // From here on the layer's animations take the values set so far as their model, and a result
    // of another kind is ignored.
    presentation.opacity = static_cast<float>(presentedNumber(layer, "opacity", presentation.opacity, now));
    if (const auto position = layerAnimationValue(layer, "position", presentation.position, now)) {
        if (std::holds_alternative<CGPoint>(*position)) presentation.position = std::get<CGPoint>(*position);
    }
    if (const auto bounds = layerAnimationValue(layer, "bounds", presentation.bounds, now)) {
        if (std::holds_alternative<CGRect>(*bounds)) presentation.bounds = std::get<CGRect>(*bounds);
    }
    if (const auto transform = layerAnimationValue(layer, "transform", presentation.transform, now)) {
        if (std::holds_alternative<CGAffineTransform>(*transform)) {
            presentation.transform = std::get<CGAffineTransform>(*transform);
        }
    }
    // Without a background the blend starts from transparent black. That colour serves just as the
    // model value, so a layer without such an animation keeps having no background.
    if (const auto color = layerAnimationValue(layer, "backgroundColor",
                                               presentation.backgroundColor.value_or(CGColor{0, 0, 0, 0}), now)) {
        if (std::holds_alternative<CGColor>(*color)) presentation.backgroundColor = std::get<CGColor>(*color);
    }
    // Sub-properties of the transform, applied on top of it.
    const double rotation = presentedNumber(layer, "transform.rotation.z",
                                            presentedNumber(layer, "transform.rotation", 0, now), now);
    // The defaults here (no turn, scale 1, no move) leave the transform below unchanged when
    // nothing animates them.
    const double scale = presentedNumber(layer, "transform.scale", 1, now);
    const double moveX = presentedNumber(layer, "transform.translation.x", 0, now);
    const double moveY = presentedNumber(layer, "transform.translation.y", 0, now);
    // The leftmost matrix acts first: turn, scale, move, then the layer's transform. The move is
    // therefore scaled by that transform too, so 10 points under a scale of 2 become 20.
    presentation.transform = CGAffineTransform::makeRotation(rotation)
                                 .concatenating(CGAffineTransform::makeScale(scale, scale))
                                 .concatenating(CGAffineTransform::makeTranslation(moveX, moveY))
                                 .concatenating(presentation.transform);
    return presentation;
}

// Moves the anchor point to the origin, transforms there and then moves it to `position`, so turns
// and scales leave the anchor in place. With bounds (0, 0, 100, 50), anchor (0.5, 0.5), position
// (200, 100) and no transform, the corner (0, 0) lands at (150, 75).
CGAffineTransform Presentation::toSuperlayer() const {
    const CGFloat anchorX = bounds.minX() + anchorPoint.x * bounds.width();
    const CGFloat anchorY = bounds.minY() + anchorPoint.y * bounds.height();
    return CGAffineTransform::makeTranslation(-anchorX, -anchorY)
        .concatenating(transform)
        .concatenating(CGAffineTransform::makeTranslation(position.x, position.y));
}

}  // namespace platform::render
