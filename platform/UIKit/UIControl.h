#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "UIKit/UIView.h"

// A view that turns touches into events (a tap into touchUpInside) and sends them to closure handlers.
class UIControl : public UIView {
    NS_RUNTIME_NAME("UIControl")

    struct Event {
        std::uint64_t rawValue = 0;
        static constexpr Event touchDown() { return {1 << 0}; }
        static constexpr Event touchUpInside() { return {1 << 6}; }
        static constexpr Event valueChanged() { return {1 << 12}; }
        static constexpr Event editingChanged() { return {1 << 17}; }
        constexpr bool intersects(Event other) const { return (rawValue & other.rawValue) != 0; }
        friend constexpr Event operator|(Event a, Event b) { return {a.rawValue | b.rawValue}; }
        friend constexpr bool operator==(Event, Event) = default;
    };

    enum class State { normal = 0, highlighted = 1, disabled = 2, selected = 4 };

    using UIView::UIView;

    // Closure-based events: `handler` runs each time one of `events` is sent.
    void addAction(Event events, UIActionHandler handler) { actions_.emplace_back(events, std::move(handler)); }
    // Shorthand for touchUpInside.
    void onTap(UIActionHandler handler) { addAction(Event::touchUpInside(), std::move(handler)); }
    void sendActions(Event event);

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    State state() const;

    bool handleTap(CGPoint locationInWindow) override;

private:
    std::vector<std::pair<Event, UIActionHandler>> actions_;
    bool enabled_ = true;
    bool selected_ = false;
};

class UISwitch final : public UIControl {
    NS_RUNTIME_NAME("UISwitch")
    using UIControl::UIControl;

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);
    // A tap flips the switch and sends valueChanged.
    bool handleTap(CGPoint locationInWindow) override;

private:
    bool on_ = false;
};
