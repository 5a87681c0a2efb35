/*
 * Sends control events to the matching handlers; taps on a disabled control are refused and send
 * nothing.
 */
#include "UIKit/UIControl.h"

void UIControl::sendActions(Event event) {
    auto keepAlive = sharedAs<UIControl>();
    // Loops over a copy, so a handler may add actions; those first run on the next send.
    for (const auto& [events, handler] : std::vector(actions_)) {
        if (events.intersects(event) && handler) handler();
    }
}

UIControl::State UIControl::state() const {
    if (!enabled_) return State::disabled;
    return selected_ ? State::selected : State::normal;
}

bool UIControl::handleTap(CGPoint) {
    if (!enabled_) return false;
    sendActions(Event::touchDown());
    sendActions(Event::touchUpInside());
    return true;
}

void UISwitch::setOn(bool on, bool) { on_ = on; }

bool UISwitch::handleTap(CGPoint) {
    if (!isEnabled()) return false;
    on_ = !on_;
    sendActions(Event::valueChanged());
    return true;
}
