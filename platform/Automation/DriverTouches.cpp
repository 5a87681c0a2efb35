#include <cmath>
#include <utility>

#include "Automation/AutomationDriver.h"

namespace platform {

namespace {
// Movement within this distance of the start is still a tap.
constexpr CGFloat tapSlop = 6;
// A press this close to the window's left edge can swipe back.
constexpr CGFloat leftEdge = 20;

// What a drag starting on `hit` moves: the first enabled pan recogniser on it or its ancestors, else the first scroll
// view that scrolls.
std::pair<std::shared_ptr<UIGestureRecognizer>, std::shared_ptr<UIScrollView>> dragTarget(
    const std::shared_ptr<UIView>& hit) {
    for (auto current = hit; current; current = current->superview()) {
        for (const auto& recognizer : current->gestureRecognizers()) {
            if (std::dynamic_pointer_cast<UIPanGestureRecognizer>(recognizer) && recognizer->isEnabled()) {
                return {recognizer, nullptr};
            }
        }
        if (auto scrollView = std::dynamic_pointer_cast<UIScrollView>(current);
            scrollView && scrollView->isScrollEnabled()) {
            return {nullptr, std::move(scrollView)};
        }
    }
    return {};
}
}  // namespace

void AutomationDriver::touchDown(CGPoint point) {
    settle();
    touch_ = Touch{point, point, false, point.x <= leftEdge, nullptr, nullptr};
}

void AutomationDriver::touchMove(CGPoint point) {
    if (!touch_) return;
    auto& touch = *touch_;
    if (!touch.moved) {
        if (std::hypot(point.x - touch.start.x, point.y - touch.start.y) < tapSlop) return;
        touch.moved = true;
        if (!touch.fromLeftEdge) {
            std::tie(touch.pan, touch.scrollView) = dragTarget(window()->hitTest(touch.start));
            if (touch.pan) touch.pan->deliver(UIGestureRecognizerState::began, touch.start);
        }
    }
    if (touch.pan) touch.pan->deliver(UIGestureRecognizerState::changed, point);
    if (touch.scrollView) touch.scrollView->scrollBy(point - touch.last);
    touch.last = point;
    settle();
}

void AutomationDriver::touchUp(CGPoint point) {
    if (!touch_) return;
    touchMove(point);
    const Touch touch = *std::exchange(touch_, std::nullopt);
    if (!touch.moved) {
        if (const auto hit = window()->hitTest(touch.start)) deliverTap(hit, touch.start);
        return;
    }
    if (touch.pan) touch.pan->deliver(UIGestureRecognizerState::ended, point);
    if (touch.scrollView) touch.scrollView->endDragging();
    settle();
    if (touch.fromLeftEdge && point.x - touch.start.x > window()->bounds().width() / 3) {
        try {
            swipeBack();
        } catch (const AutomationError&) {
            // Nothing on screen goes back: a swipe from the edge then does nothing, as on the phone.
        }
    }
}

void AutomationDriver::scrollAt(CGPoint point, CGPoint movement) {
    settle();
    if (const auto scrollView = dragTarget(window()->hitTest(point)).second) {
        scrollView->scrollBy(movement);
        scrollView->endDragging();
        settle();
    }
}

}  // namespace platform
