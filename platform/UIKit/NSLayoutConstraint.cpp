/*
 * Positions views by constraints without a general equation solver. Anchors make constraints, and
 * activating one adds it to the list of its first item's view and asks the superview for layout.
 * applyConstraints then goes through a view's list once, reduces each constraint to a number in
 * the superview's coordinates, and derives origin and size separately for the two axes. Other
 * items are read at their current frames, so a view that others depend on has to be placed before
 * them.
 */
#include "UIKit/NSLayoutConstraint.h"

#include <algorithm>
#include <optional>

#include "UIKit/UIView.h"

NSLayoutConstraint::NSLayoutConstraint(NSLayoutItem first, NSLayoutAttribute firstAttribute, NSLayoutItem second,
                                       NSLayoutAttribute secondAttribute, CGFloat multiplier, CGFloat constant)
    : first_(std::move(first)), firstAttribute_(firstAttribute), second_(std::move(second)),
      secondAttribute_(secondAttribute), multiplier_(multiplier), constant_(constant) {}

void NSLayoutConstraint::activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) constraint->setActive(true);
}

void NSLayoutConstraint::deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) constraint->setActive(false);
}

void NSLayoutConstraint::setActive(bool active) {
    const auto view = first_.view.lock();
    // Nothing happens when the state is unchanged or the first item has no live view, so
    // activating twice doesn't add a duplicate.
    if (active == active_ || !view) return;
    active_ = active;
    auto& list = view->constraints_;
    if (active) {
        // The view's list owns the constraint while it is active; the constraint refers to the
        // view only weakly, which avoids an ownership cycle.
        list.push_back(sharedAs<NSLayoutConstraint>());
    } else {
        list.erase(std::remove(list.begin(), list.end(), sharedAs<NSLayoutConstraint>()), list.end());
    }
    // The superview is asked because the view's frame is worked out in its coordinates.
    if (const auto superview = view->superview()) superview->setNeedsLayout();
}

void NSLayoutConstraint::setConstant(CGFloat constant) {
    constant_ = constant;
    // An inactive constraint only stores the value; it counts from the next activation.
    if (const auto view = first_.view.lock(); view && active_) {
        if (const auto superview = view->superview()) superview->setNeedsLayout();
    }
}

NSLayoutItem NSLayoutAnchorBase::item() const {
    NSLayoutItem item;
    if (view_) item.view = view_->weakAs<UIView>();
    if (guide_) item.guide = guide_->weakAs<UILayoutGuide>();
    return item;
}

std::shared_ptr<NSLayoutConstraint> NSLayoutAnchorBase::make(const NSLayoutAnchorBase* other, CGFloat multiplier,
                                                             CGFloat constant) const {
    // Without `other` the second item is empty and the attribute is simply repeated.
    return std::make_shared<NSLayoutConstraint>(item(), attribute_, other ? other->item() : NSLayoutItem{},
                                                other ? other->attribute_ : attribute_, multiplier, constant);
}

// In the owning view's own coordinates; empty once that view is gone.
CGRect UILayoutGuide::layoutFrame() const {
    const auto view = owningView_.lock();
    return view ? view->safeAreaInsets().inset(view->bounds()) : CGRect{};
}

namespace platform::detail {
namespace {

// Leading and trailing count as left and right here and in valueOf, whatever the text direction.
bool isHorizontal(NSLayoutAttribute attribute) {
    switch (attribute) {
        case NSLayoutAttribute::left:
        case NSLayoutAttribute::right:
        case NSLayoutAttribute::leading:
        case NSLayoutAttribute::trailing:
        case NSLayoutAttribute::centerX:
        case NSLayoutAttribute::width:
            return true;
        default:
            return false;
    }
}

CGFloat valueOf(const CGRect& rect, NSLayoutAttribute attribute) {
    switch (attribute) {
        case NSLayoutAttribute::left:
        case NSLayoutAttribute::leading: return rect.minX();
        case NSLayoutAttribute::right:
        case NSLayoutAttribute::trailing: return rect.maxX();
        case NSLayoutAttribute::centerX: return rect.midX();
        case NSLayoutAttribute::top: return rect.minY();
        case NSLayoutAttribute::bottom: return rect.maxY();
        case NSLayoutAttribute::centerY: return rect.midY();
        case NSLayoutAttribute::width: return rect.width();
        case NSLayoutAttribute::height: return rect.height();
    }
    return 0;
}

// The rectangle of a constraint's second item in the coordinates of `space` (the first item's superview).
std::optional<CGRect> rectOf(const NSLayoutItem& item, const std::shared_ptr<UIView>& space) {
    if (const auto view = item.view.lock()) {
        // The superview's own bounds already are in the space its subviews' frames use.
        if (view == space) return view->bounds();
        return view->convert(view->bounds(), space);
    }
    if (const auto guide = item.guide.lock()) {
        if (const auto owner = guide->owningView()) {
            return owner == space ? guide->layoutFrame() : owner->convert(guide->layoutFrame(), space);
        }
    }
    // The item no longer exists, so the caller skips the constraint.
    return std::nullopt;
}

// What the constraints fix on one axis: its two edges, its centre and its length. An unset value
// is unconstrained, which differs from zero.
struct Axis {
    std::optional<CGFloat> minimum, maximum, center, size;
};

// Size is settled first, since placing by the maximum or the centre needs it. A fixed size wins,
// then any two positions: minimum 10 with maximum 110, or either with centre 60, gives 100.
// Otherwise the intrinsic size is used, or the current one if there is none.
void solve(const Axis& axis, CGFloat& origin, CGFloat& size, CGFloat intrinsic) {
    // An axis without constraints keeps its frame; not even the intrinsic size is applied.
    if (!axis.minimum && !axis.maximum && !axis.center && !axis.size) return;
    if (axis.size) {
        size = *axis.size;
    } else if (axis.minimum && axis.maximum) {
        size = *axis.maximum - *axis.minimum;
    } else if (axis.minimum && axis.center) {
        size = 2 * (*axis.center - *axis.minimum);
    } else if (axis.maximum && axis.center) {
        size = 2 * (*axis.maximum - *axis.center);
    } else if (intrinsic != UIViewNoIntrinsicMetric) {
        size = intrinsic;
    }
    // The minimum has precedence: with size 40, minimum 10 and maximum 110, the origin is 10 and
    // the maximum has no effect. Centre 60 alone with size 40 gives origin 40.
    if (axis.minimum) {
        origin = *axis.minimum;
    } else if (axis.maximum) {
        origin = *axis.maximum - size;
    } else if (axis.center) {
        origin = *axis.center - size / 2;
    }
}

}  // namespace

void applyConstraints(UIView& view) {
    const auto superview = view.superview();
    if (view.constraints().empty() || !superview) return;
    Axis horizontal, vertical;
    for (const auto& constraint : view.constraints()) {
        std::optional<CGFloat> value;
        if (constraint->hasSecondItem()) {
            if (const auto rect = rectOf(constraint->secondItem(), superview)) {
                // For example, a trailing edge at 200 with multiplier 1 and constant -16 gives
                // 184.
                value = valueOf(*rect, constraint->secondAttribute()) * constraint->multiplier() + constraint->constant();
            }
        } else {
            // With no second item the constant is the value itself and the multiplier plays no
            // part.
            value = constraint->constant();
        }
        if (!value) continue;
        // The first attribute alone chooses the axis and the slot. A later constraint on the same
        // slot overwrites an earlier one.
        auto& axis = isHorizontal(constraint->firstAttribute()) ? horizontal : vertical;
        switch (constraint->firstAttribute()) {
            case NSLayoutAttribute::left:
            case NSLayoutAttribute::leading:
            case NSLayoutAttribute::top: axis.minimum = value; break;
            case NSLayoutAttribute::right:
            case NSLayoutAttribute::trailing:
            case NSLayoutAttribute::bottom: axis.maximum = value; break;
            case NSLayoutAttribute::centerX:
            case NSLayoutAttribute::centerY: axis.center = value; break;
            case NSLayoutAttribute::width:
            case NSLayoutAttribute::height: axis.size = value; break;
        }
    }
    // Starts from the current frame, so whatever solve leaves untouched is kept.
    CGRect frame = view.frame();
    const CGSize intrinsic = view.intrinsicContentSize();
    solve(horizontal, frame.origin.x, frame.size.width, intrinsic.width);
    solve(vertical, frame.origin.y, frame.size.height, intrinsic.height);
    // An unchanged frame is not set again, which spares the view a needless update during layout.
    if (frame != view.frame()) view.setFrame(frame);
}

}  // namespace platform::detail
