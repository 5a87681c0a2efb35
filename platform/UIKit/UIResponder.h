#pragma once

#include <memory>
#include <vector>

#include "ObjC/NSObject.h"
#include "QuartzCore/CGGeometry.h"

class UIView;
class UIWindow;

// One finger on the screen. Its location is kept in window coordinates.
class UITouch final : public NSObject {
    NS_RUNTIME_NAME("UITouch")
    UITouch(std::shared_ptr<UIView> view, CGPoint locationInWindow)
        : view_(std::move(view)), locationInWindow_(locationInWindow) {}
    std::shared_ptr<UIView> view() const { return view_.lock(); }
    CGPoint location(const std::shared_ptr<UIView>& inView) const;

private:
    std::weak_ptr<UIView> view_;
    CGPoint locationInWindow_;
};

struct UIEvent {};

using UITouches = std::vector<std::shared_ptr<UITouch>>;

// An object in the chain that events travel along: a view, then its controller, then its superview, and so on.
class UIResponder : public NSObject {
    NS_RUNTIME_NAME("UIResponder")

    UIResponder();

    virtual std::shared_ptr<UIResponder> nextResponder() const { return nullptr; }

    // At most one responder of the app is first: the one that receives typed text.
    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;
    static std::shared_ptr<UIResponder> currentFirstResponder();

    // Touches nobody else handled; the default passes them on to the next responder.
    virtual void touchesBegan(const UITouches& touches, const UIEvent* event);
    virtual void touchesEnded(const UITouches& touches, const UIEvent* event);

    // Called on every object an interface file made, after all of the file's outlets are connected.
    virtual void awakeFromNib() {}

protected:
    // Hooks for the moment a responder gains or loses first-responder status.
    virtual void didBecomeFirstResponder() {}
    virtual void didResignFirstResponder() {}
};
