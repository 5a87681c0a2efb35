/*
 * Tracks the app's first responder and passes touches along the responder chain. One weak pointer,
 * shared by all responders, names the first responder without keeping it alive, so a destroyed one
 * reads as none.
 */
#include "UIKit/UIResponder.h"

#include "UIKit/MainThread.h"
#include "UIKit/UIView.h"

namespace {
std::weak_ptr<UIResponder>& firstResponder() {
    static std::weak_ptr<UIResponder> responder;
    return responder;
}
}  // namespace

CGPoint UITouch::location(const std::shared_ptr<UIView>& inView) const {
    // Without a view the location stays in window coordinates.
    return inView ? inView->convertFromWindow(locationInWindow_) : locationInWindow_;
}

UIResponder::UIResponder() { platform::detail::requireMainThread("UIKit objects"); }

bool UIResponder::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    // A current holder that refuses to resign keeps its status, and this call fails.
    if (const auto current = currentFirstResponder(); current && !current->resignFirstResponder()) return false;
    // Set before the hook runs, so isFirstResponder is already true inside
    // didBecomeFirstResponder; resigning likewise clears the pointer before its hook.
    firstResponder() = sharedAs<UIResponder>();
    didBecomeFirstResponder();
    return true;
}

bool UIResponder::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    firstResponder().reset();
    didResignFirstResponder();
    return true;
}

bool UIResponder::isFirstResponder() const { return firstResponder().lock().get() == this; }

std::shared_ptr<UIResponder> UIResponder::currentFirstResponder() { return firstResponder().lock(); }

void UIResponder::touchesBegan(const UITouches& touches, const UIEvent* event) {
    // Where the chain ends, with no next responder, the touch goes no further.
    if (const auto next = nextResponder()) next->touchesBegan(touches, event);
}

void UIResponder::touchesEnded(const UITouches& touches, const UIEvent* event) {
    if (const auto next = nextResponder()) next->touchesEnded(touches, event);
}
