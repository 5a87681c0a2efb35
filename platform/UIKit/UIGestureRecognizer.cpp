/*
 * Feeds gesture states to a recogniser's actions and measures pan movement. deliver() records the
 * touch in window coordinates, and the queries convert it to a view's coordinates on demand.
 */
#include "UIKit/UIGestureRecognizer.h"

#include "UIKit/UIView.h"

UIGestureRecognizer::UIGestureRecognizer(Action action) {
    if (action) actions_.push_back(std::move(action));
}

CGPoint UIGestureRecognizer::location(const std::shared_ptr<UIView>& inView) const {
    return inView ? inView->convertFromWindow(locationInWindow_) : locationInWindow_;
}

void UIGestureRecognizer::deliver(UIGestureRecognizerState state, CGPoint locationInWindow) {
    auto keepAlive = sharedAs<UIGestureRecognizer>();
    // Runs before the state and location are stored, so an override still sees the previous ones
    // in the members.
    willDeliver(state, locationInWindow);
    locationInWindow_ = locationInWindow;
    state_ = state;
    for (const auto& action : std::vector(actions_)) {
        if (action) action(*this);
    }
    if (state == UIGestureRecognizerState::ended || state == UIGestureRecognizerState::cancelled ||
        state == UIGestureRecognizerState::failed) {
        // Reset only after the actions ran, so they see the final state; afterwards
        // numberOfTouches() is 0 again.
        state_ = UIGestureRecognizerState::possible;
    }
}

void UIPanGestureRecognizer::willDeliver(UIGestureRecognizerState state, CGPoint locationInWindow) {
    if (state == UIGestureRecognizerState::began) startInWindow_ = locationInWindow;
}

CGPoint UIPanGestureRecognizer::translation(const std::shared_ptr<UIView>& inView) const {
    if (!inView) return locationInWindow_ - startInWindow_;
    return inView->convertFromWindow(locationInWindow_) - inView->convertFromWindow(startInWindow_);
}

void UIPanGestureRecognizer::setTranslation(CGPoint translation, const std::shared_ptr<UIView>& inView) {
    const CGPoint current = inView ? inView->convertFromWindow(locationInWindow_) : locationInWindow_;
    const CGPoint start = current - translation;
    // Moves the start so that the current touch yields the given translation: with the touch at x
    // 120 and a translation of 0, the start becomes 120, and a move to 130 then reads as 10.
    startInWindow_ = inView ? inView->convertToWindow(start) : start;
}
