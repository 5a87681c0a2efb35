#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ObjC/NSObject.h"
#include "QuartzCore/CGGeometry.h"

class UIView;

enum class UIGestureRecognizerState { possible, began, changed, ended, cancelled, failed };

// Turns touches on its view into a gesture and calls its actions (the platform's target-action pairs, as closures
// that receive the recogniser). The automation driver stands in for the fingers.
class UIGestureRecognizer : public NSObject {
    NS_RUNTIME_NAME("UIGestureRecognizer")
    using Action = std::function<void(UIGestureRecognizer&)>;

    explicit UIGestureRecognizer(Action action = nullptr);

    void addTarget(Action action) { actions_.push_back(std::move(action)); }
    std::shared_ptr<UIView> view() const { return view_.lock(); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    UIGestureRecognizerState state() const { return state_; }
    // Where the touch is, in the coordinates of `inView` (the window when null).
    CGPoint location(const std::shared_ptr<UIView>& inView) const;
    int numberOfTouches() const { return state_ == UIGestureRecognizerState::possible ? 0 : 1; }

    // Delivers one state of the gesture with the touch at a point of the window: the driver's entry point.
    void deliver(UIGestureRecognizerState state, CGPoint locationInWindow);

protected:
    virtual void willDeliver(UIGestureRecognizerState, CGPoint) {}
    CGPoint locationInWindow_;

private:
    friend class UIView;
    std::weak_ptr<UIView> view_;
    std::vector<Action> actions_;
    bool enabled_ = true;
    UIGestureRecognizerState state_ = UIGestureRecognizerState::possible;
};

class UITapGestureRecognizer final : public UIGestureRecognizer {
    NS_RUNTIME_NAME("UITapGestureRecognizer")
    using UIGestureRecognizer::UIGestureRecognizer;

    int numberOfTapsRequired() const { return taps_; }
    void setNumberOfTapsRequired(int taps) { taps_ = taps; }
    int numberOfTouchesRequired() const { return touches_; }
    void setNumberOfTouchesRequired(int touches) { touches_ = touches; }

private:
    int taps_ = 1;
    int touches_ = 1;
};

class UIPanGestureRecognizer final : public UIGestureRecognizer {
    NS_RUNTIME_NAME("UIPanGestureRecognizer")
    using UIGestureRecognizer::UIGestureRecognizer;

    // How far the touch moved since the gesture began (or since the last setTranslation), in `inView`'s coordinates.
    CGPoint translation(const std::shared_ptr<UIView>& inView) const;
    void setTranslation(CGPoint translation, const std::shared_ptr<UIView>& inView);

protected:
    void willDeliver(UIGestureRecognizerState state, CGPoint locationInWindow) override;

private:
    CGPoint startInWindow_;
};
