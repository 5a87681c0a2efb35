/*
 * Records how property changes made inside an animation block are to be shown, and runs the
 * block's completion when its time is up. An animate call pushes a context, runs the block and
 * pops it; in between, willChangeAnimatable reads the top of that stack and files a record on the
 * view under the property's name. Records made under one context share a group, through which the
 * end scheduled on the main queue finds them, removes them and reports whether they ran
 * undisturbed. The stack has no lock, so animate and transition demand the main thread before
 * touching it.
 */
#include <vector>

#include "Dispatch/DispatchQueue.h"
#include "QuartzCore/CAAnimation.h"
#include "UIKit/MainThread.h"
#include "UIKit/UIView.h"

using platform::ViewPropertyAnimation;

namespace {

// Shared by the records of one call and by its scheduled end. One lost property sets `interrupted`
// for the whole group and nothing clears it. Views are held weakly, so a pending end doesn't
// prolong their lives.
struct AnimationGroup {
    UIViewAnimationCompletion completion;
    bool interrupted = false;
    std::vector<std::weak_ptr<UIView>> views;
};

// How the property changes made inside an animation block are to be animated. A null entry on the stack turns
// recording off (the changes inside a transition block, for instance).
struct AnimationContext {
    ViewPropertyAnimation pattern;
    std::shared_ptr<AnimationGroup> group;
};

// Entries point to locals of the calls now running, so each push needs its pop before that call
// returns.
std::vector<AnimationContext*>& contextStack() {
    static std::vector<AnimationContext*> stack;
    return stack;
}

// Bits 16 to 19 hold the curve: curveEaseOut is 2 << 16, which shifts down to 2. Zero and unknown
// values give easeInOut.
UIViewAnimationCurve curveOf(UIViewAnimationOptions options) {
    switch ((options.rawValue >> 16) & 0xF) {
        case 1: return UIViewAnimationCurve::easeIn;
        case 2: return UIViewAnimationCurve::easeOut;
        case 3: return UIViewAnimationCurve::linear;
        default: return UIViewAnimationCurve::easeInOut;
    }
}

void scheduleEnd(const std::shared_ptr<AnimationGroup>& group, double end);

void runAnimations(ViewPropertyAnimation pattern, const std::function<void()>& animations,
                   UIViewAnimationCompletion completion) {
    platform::detail::requireMainThread("UIView::animate");
    // Read before the block runs, so its records share one start time however long the block
    // takes.
    pattern.beginTime = CACurrentMediaTime();
    auto group = std::make_shared<AnimationGroup>();
    group->completion = std::move(completion);
    AnimationContext context{pattern, group};
    contextStack().push_back(&context);
    if (animations) animations();
    contextStack().pop_back();
    // Scheduled even if the block changed nothing, so the completion still runs. Begun at 100 with
    // delay 0.5 and duration 0.25, the group ends at 100.75.
    scheduleEnd(group, pattern.beginTime + pattern.delay + pattern.duration);
}

}  // namespace

struct UIView::RunningAnimation {
    ViewPropertyAnimation record;
    std::shared_ptr<AnimationGroup> group;
};

struct UIViewAnimationAccess {
    static void finish(const std::shared_ptr<AnimationGroup>& group) {
        for (const auto& weakView : group->views) {
            const auto view = weakView.lock();
            if (!view) continue;
            auto& running = view->animations_;
            // A record that a later call put under the same property has another group and stays.
            std::erase_if(running, [&](const auto& entry) { return entry.second->group == group; });
        }
        // Called after the removal, so a completion that queries the view no longer finds this
        // group's records.
        if (group->completion) group->completion(!group->interrupted);
    }
};

namespace {
void scheduleEnd(const std::shared_ptr<AnimationGroup>& group, double end) {
    DispatchQueue::main().asyncAfter(DispatchTime{} + end, [group] { UIViewAnimationAccess::finish(group); });
}
}  // namespace

void UIView::willChangeAnimatable(const std::string& property, const CAValue& from, const CAValue& to) {
    auto& stack = contextStack();
    AnimationContext* context = stack.empty() ? nullptr : stack.back();
    const auto existing = animations_.find(property);
    if (!context) {
        // A change made outside any animation block stops the property's running animation.
        if (existing != animations_.end()) {
            existing->second->group->interrupted = true;
            animations_.erase(existing);
        }
        return;
    }
    // A second change within the same group is no interruption; its record simply replaces the
    // first. Alpha reported as 1 to 0.5, then 0.5 to 0, leaves the record 0.5 to 0.
    if (existing != animations_.end() && existing->second->group != context->group) {
        existing->second->group->interrupted = true;
    }
    auto running = std::make_shared<RunningAnimation>();
    running->record = context->pattern;
    running->record.property = property;
    running->record.from = from;
    running->record.to = to;
    running->group = context->group;
    animations_[property] = running;
    context->group->views.push_back(weakAs<UIView>());
}

void UIView::animate(double duration, const std::function<void()>& animations, UIViewAnimationCompletion completion) {
    animate(duration, 0, UIViewAnimationOptions{}, animations, std::move(completion));
}

void UIView::animate(double duration, double delay, UIViewAnimationOptions options,
                     const std::function<void()>& animations, UIViewAnimationCompletion completion) {
    ViewPropertyAnimation pattern;
    pattern.duration = duration;
    pattern.delay = delay;
    pattern.options = options;
    pattern.curve = curveOf(options);
    runAnimations(pattern, animations, std::move(completion));
}

void UIView::animate(double duration, double delay, CGFloat springDamping, CGFloat initialSpringVelocity,
                     UIViewAnimationOptions options, const std::function<void()>& animations,
                     UIViewAnimationCompletion completion) {
    ViewPropertyAnimation pattern;
    pattern.duration = duration;
    pattern.delay = delay;
    pattern.options = options;
    pattern.curve = curveOf(options);
    // The other overload leaves this empty, which tells a spring from a plain curve.
    pattern.springDamping = springDamping;
    pattern.initialSpringVelocity = initialSpringVelocity;
    runAnimations(pattern, animations, std::move(completion));
}

void UIView::transition(const std::shared_ptr<UIView>& view, double duration, UIViewAnimationOptions options,
                        const std::function<void()>& animations, UIViewAnimationCompletion completion) {
    platform::detail::requireMainThread("UIView::transition");
    ViewPropertyAnimation pattern;
    pattern.duration = duration;
    pattern.options = options;
    pattern.curve = curveOf(options);
    pattern.beginTime = CACurrentMediaTime();
    auto group = std::make_shared<AnimationGroup>();
    group->completion = std::move(completion);
    if (view) {
        AnimationContext context{pattern, group};
        contextStack().push_back(&context);
        // The context is on the stack just for this call, which files the transition as a
        // pseudo-property running from 0 to 1.
        view->willChangeAnimatable("transition", 0.0, 1.0);
        contextStack().pop_back();
        auto transition = CATransition::make();
        transition->duration = duration;
        switch ((options.rawValue >> 20) & 0xF) {
            case 1: case 2: case 6: case 7: transition->type = "oglFlip"; break;
            case 3: transition->type = "pageCurl"; break;
            case 4: transition->type = "pageUnCurl"; break;
            default: transition->type = kCATransitionFade; break;
        }
        view->layer()->addAnimation(*transition, "transition");
    }
    // Hides any enclosing animate context too. An animate call nested in the block pushes its own
    // context above this entry and records again.
    contextStack().push_back(nullptr);
    if (animations) animations();
    contextStack().pop_back();
    scheduleEnd(group, pattern.beginTime + duration);
}

std::optional<ViewPropertyAnimation> UIView::animationForProperty(const std::string& property) const {
    const auto found = animations_.find(property);
    if (found == animations_.end()) return std::nullopt;
    return found->second->record;
}

std::vector<std::string> UIView::animatingProperties() const {
    std::vector<std::string> properties;
    for (const auto& entry : animations_) properties.push_back(entry.first);
    return properties;
}
