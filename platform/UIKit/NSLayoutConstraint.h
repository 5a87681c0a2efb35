#pragma once

#include <memory>
#include <vector>

#include "ObjC/NSObject.h"
#include "QuartzCore/CGGeometry.h"

class UIView;
class UILayoutGuide;

enum class NSLayoutAttribute { left, right, top, bottom, leading, trailing, width, height, centerX, centerY };

// What a constraint's side refers to: a view, or a layout guide of a view.
struct NSLayoutItem {
    std::weak_ptr<UIView> view;
    std::weak_ptr<UILayoutGuide> guide;
};

// One equation: firstItem.firstAttribute = secondItem.secondAttribute * multiplier + constant (or = constant alone
// for a dimension without second item). Only equalities exist. The first item must be a view; the layout pass of its
// superview sets the view's frame from its active constraints (see UIView::layoutIfNeeded).
class NSLayoutConstraint final : public NSObject {
    NS_RUNTIME_NAME("NSLayoutConstraint")

    NSLayoutConstraint(NSLayoutItem first, NSLayoutAttribute firstAttribute, NSLayoutItem second,
                       NSLayoutAttribute secondAttribute, CGFloat multiplier, CGFloat constant);

    static void activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

    bool isActive() const { return active_; }
    void setActive(bool active);
    CGFloat constant() const { return constant_; }
    void setConstant(CGFloat constant);
    CGFloat multiplier() const { return multiplier_; }
    std::shared_ptr<UIView> firstItem() const { return first_.view.lock(); }
    NSLayoutAttribute firstAttribute() const { return firstAttribute_; }
    const NSLayoutItem& secondItem() const { return second_; }
    NSLayoutAttribute secondAttribute() const { return secondAttribute_; }
    bool hasSecondItem() const { return !second_.view.expired() || !second_.guide.expired(); }

private:
    NSLayoutItem first_;
    NSLayoutAttribute firstAttribute_;
    NSLayoutItem second_;
    NSLayoutAttribute secondAttribute_;
    CGFloat multiplier_;
    CGFloat constant_;
    bool active_ = false;
};

class NSLayoutAnchorBase {
public:
    NSLayoutAnchorBase(UIView* view, NSLayoutAttribute attribute) : view_(view), attribute_(attribute) {}
    NSLayoutAnchorBase(UILayoutGuide* guide, NSLayoutAttribute attribute) : guide_(guide), attribute_(attribute) {}

protected:
    NSLayoutItem item() const;
    std::shared_ptr<NSLayoutConstraint> make(const NSLayoutAnchorBase* other, CGFloat multiplier,
                                             CGFloat constant) const;

    UIView* view_ = nullptr;
    UILayoutGuide* guide_ = nullptr;
    NSLayoutAttribute attribute_;
};

class NSLayoutXAxisAnchor final : public NSLayoutAnchorBase {
public:
    using NSLayoutAnchorBase::NSLayoutAnchorBase;
    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const NSLayoutXAxisAnchor& anchor, CGFloat constant = 0) const {
        return make(&anchor, 1, constant);
    }
};

class NSLayoutYAxisAnchor final : public NSLayoutAnchorBase {
public:
    using NSLayoutAnchorBase::NSLayoutAnchorBase;
    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const NSLayoutYAxisAnchor& anchor, CGFloat constant = 0) const {
        return make(&anchor, 1, constant);
    }
};

class NSLayoutDimension final : public NSLayoutAnchorBase {
public:
    using NSLayoutAnchorBase::NSLayoutAnchorBase;
    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const NSLayoutDimension& anchor, CGFloat constant = 0) const {
        return make(&anchor, 1, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const NSLayoutDimension& anchor, CGFloat multiplier,
                                                          CGFloat constant) const {
        return make(&anchor, multiplier, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintEqualToConstant(CGFloat constant) const {
        return make(nullptr, 1, constant);
    }
};

// A rectangle that constraints can refer to; here, a view's safe area.
class UILayoutGuide final : public NSObject {
    NS_RUNTIME_NAME("UILayoutGuide")
    explicit UILayoutGuide(std::weak_ptr<UIView> owningView) : owningView_(std::move(owningView)) {}

    std::shared_ptr<UIView> owningView() const { return owningView_.lock(); }
    // In the owning view's coordinates.
    CGRect layoutFrame() const;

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

private:
    std::weak_ptr<UIView> owningView_;
};

namespace platform::detail {
// Sets the frame of `view` from its active constraints, in its superview's coordinates. Along each axis, what the
// constraints leave open keeps the current frame (or the intrinsic size, for a view whose size nothing fixes).
void applyConstraints(UIView& view);
}  // namespace platform::detail
