#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QuartzCore/CALayer.h"
#include "UIKit/NSLayoutConstraint.h"
#include "UIKit/UIColor.h"
#include "UIKit/UIGeometry.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UITraitCollection.h"
#include "UIKit/UIViewAnimation.h"

class UIGestureRecognizer;
class UITapGestureRecognizer;
class UIViewController;
class UIWindow;

enum class UIViewContentMode {
    scaleToFill, scaleAspectFit, scaleAspectFill, redraw, center, top, bottom, left, right,
    topLeft, topRight, bottomLeft, bottomRight
};

struct UIViewAutoresizing {
    std::uint32_t rawValue = 0;
    static constexpr UIViewAutoresizing none() { return {0}; }
    static constexpr UIViewAutoresizing flexibleLeftMargin() { return {1 << 0}; }
    static constexpr UIViewAutoresizing flexibleWidth() { return {1 << 1}; }
    static constexpr UIViewAutoresizing flexibleRightMargin() { return {1 << 2}; }
    static constexpr UIViewAutoresizing flexibleTopMargin() { return {1 << 3}; }
    static constexpr UIViewAutoresizing flexibleHeight() { return {1 << 4}; }
    static constexpr UIViewAutoresizing flexibleBottomMargin() { return {1 << 5}; }
    constexpr bool contains(UIViewAutoresizing other) const { return (rawValue & other.rawValue) == other.rawValue; }
    friend constexpr UIViewAutoresizing operator|(UIViewAutoresizing a, UIViewAutoresizing b) {
        return {a.rawValue | b.rawValue};
    }
    friend constexpr bool operator==(UIViewAutoresizing, UIViewAutoresizing) = default;
};

// The closure type of closure-based events: taps on buttons and views, switch changes.
using UIActionHandler = std::function<void()>;

inline constexpr CGFloat UIViewNoIntrinsicMetric = -1;

// A rectangle of the interface model. Geometry lives in the view's layer; the view adds the tree of subviews,
// interaction, layout and animation. Views are always owned by std::shared_ptr.
class UIView : public UIResponder {
    NS_RUNTIME_NAME("UIView")

    UIView() = default;
    explicit UIView(const CGRect& frame);
    static std::shared_ptr<UIView> make(const CGRect& frame = {}) { return std::make_shared<UIView>(frame); }

    // The view's layer, made on first use by makeLayer (as a class chooses its layer class).
    const std::shared_ptr<CALayer>& layer() const;

    // Geometry. Changes made inside an animation block are recorded as animations (see animate).
    CGRect frame() const { return layer()->frame(); }
    void setFrame(const CGRect& frame);
    CGRect bounds() const { return layer()->bounds(); }
    void setBounds(const CGRect& bounds);
    CGPoint center() const { return layer()->position(); }
    void setCenter(CGPoint center);
    CGAffineTransform transform() const { return layer()->affineTransform(); }
    void setTransform(const CGAffineTransform& transform);

    // Hierarchy.
    std::shared_ptr<UIView> superview() const { return superview_.lock(); }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    std::shared_ptr<UIWindow> window() const;
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void insertSubviewBelow(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling);
    void insertSubviewAbove(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling);
    void removeFromSuperview();
    void bringSubviewToFront(const std::shared_ptr<UIView>& view);
    void sendSubviewToBack(const std::shared_ptr<UIView>& view);
    bool isDescendantOf(const UIView& view) const;
    std::shared_ptr<UIView> viewWithTag(int tag);

    // Look and behaviour.
    bool isHidden() const { return layer()->isHidden(); }
    void setHidden(bool hidden) { layer()->setHidden(hidden); }
    CGFloat alpha() const { return layer()->opacity(); }
    void setAlpha(CGFloat alpha);
    std::optional<UIColor> backgroundColor() const;
    void setBackgroundColor(std::optional<UIColor> color);
    UIColor tintColor() const;
    void setTintColor(std::optional<UIColor> color) { tintColor_ = std::move(color); }
    bool clipsToBounds() const { return layer()->masksToBounds(); }
    void setClipsToBounds(bool clips) { layer()->setMasksToBounds(clips); }
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::optional<std::string>& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::optional<std::string> identifier) {
        accessibilityIdentifier_ = std::move(identifier);
    }
    // What the view's content stands for now, for accessibility and screen dumps ("45%", "playing 1.5 of 4 s"): the
    // value set here, or what a view class reports of its own state.
    virtual std::optional<std::string> accessibilityValue() const { return accessibilityValue_; }
    void setAccessibilityValue(std::optional<std::string> value) { accessibilityValue_ = std::move(value); }
    UIViewContentMode contentMode() const { return contentMode_; }
    void setContentMode(UIViewContentMode mode) { contentMode_ = mode; }

    // Light or dark: the view's own override, else its controller's, else its superview's, else light.
    UIUserInterfaceStyle overrideUserInterfaceStyle() const { return overrideStyle_; }
    void setOverrideUserInterfaceStyle(UIUserInterfaceStyle style) { overrideStyle_ = style; }
    UITraitCollection traitCollection() const;

    // Layout: a pass on the main queue lays out every window that needs it; layoutIfNeeded does it at once for this
    // view's subtree. Constraints are applied to the subviews before layoutSubviews runs.
    virtual void setNeedsLayout();
    virtual void layoutIfNeeded();
    // Constraints are solved again in every layout pass, so asking for a constraint update asks for layout.
    virtual void setNeedsUpdateConstraints() { setNeedsLayout(); }
    bool needsLayout() const { return needsLayout_; }
    virtual void layoutSubviews() {}
    UIViewAutoresizing autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(UIViewAutoresizing mask) { autoresizingMask_ = mask; }
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizing_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates) { translatesAutoresizing_ = translates; }
    virtual CGSize intrinsicContentSize() const { return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric}; }
    virtual CGSize sizeThatFits(CGSize size) const;
    void sizeToFit();

    // Drawing: a view that draws its own content (into sublayers of its layer) overrides draw. The layout pass draws,
    // after laying out, every view in a window that has a size and needs display: once at first, again after each
    // setNeedsDisplay.
    virtual void draw(CGRect) {}
    void setNeedsDisplay();
    bool needsDisplay() const { return needsDisplay_; }
    // Draws now the views of this subtree that need display.
    void displayIfNeeded();

    // The part of the view not covered by the screen's status bar and home indicator areas.
    UIEdgeInsets safeAreaInsets() const;
    const std::shared_ptr<UILayoutGuide>& safeAreaLayoutGuide();
    NSLayoutXAxisAnchor leadingAnchor() { return {this, NSLayoutAttribute::leading}; }
    NSLayoutXAxisAnchor trailingAnchor() { return {this, NSLayoutAttribute::trailing}; }
    NSLayoutXAxisAnchor leftAnchor() { return {this, NSLayoutAttribute::left}; }
    NSLayoutXAxisAnchor rightAnchor() { return {this, NSLayoutAttribute::right}; }
    NSLayoutXAxisAnchor centerXAnchor() { return {this, NSLayoutAttribute::centerX}; }
    NSLayoutYAxisAnchor topAnchor() { return {this, NSLayoutAttribute::top}; }
    NSLayoutYAxisAnchor bottomAnchor() { return {this, NSLayoutAttribute::bottom}; }
    NSLayoutYAxisAnchor centerYAnchor() { return {this, NSLayoutAttribute::centerY}; }
    NSLayoutDimension widthAnchor() { return {this, NSLayoutAttribute::width}; }
    NSLayoutDimension heightAnchor() { return {this, NSLayoutAttribute::height}; }
    // The active constraints whose first item is this view.
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints() const { return constraints_; }

    // Coordinates. A null view means the window (the root of this view's tree).
    CGPoint convert(CGPoint point, const std::shared_ptr<UIView>& toView) const;
    CGPoint convertFrom(CGPoint point, const std::shared_ptr<UIView>& fromView) const;
    CGRect convert(const CGRect& rect, const std::shared_ptr<UIView>& toView) const;
    CGPoint convertToWindow(CGPoint point) const;
    CGPoint convertFromWindow(CGPoint point) const;

    // Hit testing: the deepest visible, interactive view under the point (in this view's coordinates).
    virtual std::shared_ptr<UIView> hitTest(CGPoint point);
    virtual bool pointInside(CGPoint point) const { return bounds().contains(point); }

    // Gestures.
    void addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const { return gestureRecognizers_; }
    // A closure-based tap handler: a tap recogniser with the given number of taps and touches.
    std::shared_ptr<UITapGestureRecognizer> addTapGesture(UIActionHandler handler, int taps = 1, int touches = 1);

    // Ends editing in this subtree: the first responder inside it resigns.
    bool endEditing(bool force);

    // What a tap does when no gesture recogniser of this view takes it: true when the view handled it (controls
    // send their events, text views begin editing, cells are selected).
    virtual bool handleTap(CGPoint locationInWindow);

    // Made from an interface file (before outlets are connected); views that can only be made in code stop here.
    virtual void initWithCoder() {}

    // Animations.
    static void animate(double duration, const std::function<void()>& animations,
                        UIViewAnimationCompletion completion = nullptr);
    static void animate(double duration, double delay, UIViewAnimationOptions options,
                        const std::function<void()>& animations, UIViewAnimationCompletion completion = nullptr);
    static void animate(double duration, double delay, CGFloat springDamping, CGFloat initialSpringVelocity,
                        UIViewAnimationOptions options, const std::function<void()>& animations,
                        UIViewAnimationCompletion completion = nullptr);
    // Runs `animations` at once and records a transition of the whole view (cross dissolve, flip, curl).
    static void transition(const std::shared_ptr<UIView>& view, double duration, UIViewAnimationOptions options,
                           const std::function<void()>& animations, UIViewAnimationCompletion completion = nullptr);
    // The running animation of a property of this view, if any.
    std::optional<platform::ViewPropertyAnimation> animationForProperty(const std::string& property) const;
    std::vector<std::string> animatingProperties() const;

    std::shared_ptr<UIResponder> nextResponder() const override;

    // The controller whose root view this is (UIKit keeps this link privately).
    std::shared_ptr<UIViewController> owningViewController() const { return owningController_.lock(); }

protected:
    virtual std::shared_ptr<CALayer> makeLayer() const { return CALayer::make(); }
    virtual void didAddSubview(const std::shared_ptr<UIView>&) {}
    virtual void willRemoveSubview(const std::shared_ptr<UIView>&) {}
    virtual void didMoveToSuperview() {}
    virtual void didMoveToWindow() {}

private:
    friend class UIViewController;
    friend class NSLayoutConstraint;
    friend struct UIViewAnimationAccess;

    void insertAt(const std::shared_ptr<UIView>& view, std::size_t index);
    void notifyMovedToWindow();
    void resizeSubviews(CGSize oldSize);
    void layoutSubtreeIfNeeded();
    void willChangeAnimatable(const std::string& property, const CAValue& from, const CAValue& to);

    mutable std::shared_ptr<CALayer> layer_;
    CGRect initialFrame_;
    std::weak_ptr<UIView> superview_;
    std::vector<std::shared_ptr<UIView>> subviews_;
    std::weak_ptr<UIViewController> owningController_;
    std::optional<UIColor> tintColor_;
    bool userInteractionEnabled_ = true;
    int tag_ = 0;
    std::optional<std::string> accessibilityIdentifier_;
    std::optional<std::string> accessibilityValue_;
    UIViewContentMode contentMode_ = UIViewContentMode::scaleToFill;
    UIUserInterfaceStyle overrideStyle_ = UIUserInterfaceStyle::unspecified;
    bool needsLayout_ = true;
    bool needsDisplay_ = true;
    UIViewAutoresizing autoresizingMask_;
    bool translatesAutoresizing_ = true;
    std::shared_ptr<UILayoutGuide> safeAreaGuide_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints_;
    std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers_;
    struct RunningAnimation;
    std::map<std::string, std::shared_ptr<RunningAnimation>> animations_;
};
