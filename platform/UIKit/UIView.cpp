/*
 * Implements the view tree: geometry kept in a layer, parent and child links, layout and drawing
 * passes, coordinate conversion and hit testing. Parents own their subviews, while the links back
 * up are weak. A geometry change is announced to the animation code before it reaches the layer,
 * and a change of size also resizes the subviews and marks the view for layout. Such marks are
 * gathered into one pass on the main queue, which lays out the windows from the top down and then
 * draws. Subviews are ordered from back to front, and hit testing reads them in reverse.
 */
#include "UIKit/UIView.h"

#include <algorithm>

#include "Dispatch/DispatchQueue.h"
#include "UIKit/MainThread.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIViewController.h"
#include "UIKit/UIWindow.h"

using platform::detail::requireMainThread;

// The frame waits here until the layer exists. makeLayer is virtual, and a call from this
// constructor would not reach a subclass's override.
UIView::UIView(const CGRect& frame) : initialFrame_(frame) {}

const std::shared_ptr<CALayer>& UIView::layer() const {
    if (!layer_) {
        layer_ = makeLayer();
        // Goes straight to the layer, so the starting frame is neither offered for animation nor
        // treated as a resize.
        layer_->setFrame(initialFrame_);
    }
    return layer_;
}

// MARK: geometry

void UIView::setFrame(const CGRect& frame) {
    const CGRect old = this->frame();
    // Must come before the layer changes, as must the same call in the other setters: the old
    // value is read from the layer and would be lost afterwards.
    willChangeAnimatable("frame", old, frame);
    const CGSize oldSize = bounds().size;
    layer()->setFrame(frame);
    // A move without a change of size leaves the subviews alone, since their frames are relative
    // to this view.
    if (oldSize != frame.size) {
        resizeSubviews(oldSize);
        setNeedsLayout();
    }
}

void UIView::setBounds(const CGRect& bounds) {
    const CGRect old = this->bounds();
    willChangeAnimatable("bounds", old, bounds);
    layer()->setBounds(bounds);
    if (old.size != bounds.size) {
        resizeSubviews(old.size);
        setNeedsLayout();
    }
}

void UIView::setCenter(CGPoint center) {
    willChangeAnimatable("center", this->center(), center);
    layer()->setPosition(center);
}

void UIView::setTransform(const CGAffineTransform& transform) {
    willChangeAnimatable("transform", this->transform(), transform);
    layer()->setAffineTransform(transform);
}

void UIView::setAlpha(CGFloat alpha) {
    willChangeAnimatable("alpha", this->alpha(), alpha);
    layer()->setOpacity(static_cast<float>(alpha));
}

std::optional<UIColor> UIView::backgroundColor() const {
    const auto color = layer()->backgroundColor();
    return color ? std::optional<UIColor>(UIColor(*color)) : std::nullopt;
}

void UIView::setBackgroundColor(std::optional<UIColor> color) {
    const auto old = layer()->backgroundColor();
    // An animation needs a colour at both ends, so no colour counts as clear here. The layer
    // itself still stores the absence of a colour.
    willChangeAnimatable("backgroundColor", old.value_or(UIColor::clear().cgColor()),
                         color.value_or(UIColor::clear()).cgColor());
    layer()->setBackgroundColor(color ? std::optional<CGColor>(color->cgColor()) : std::nullopt);
}

// The nearest view up the tree with its own tint decides; the blue at the end applies when no view
// up to the root has one.
UIColor UIView::tintColor() const {
    if (tintColor_) return *tintColor_;
    if (const auto parent = superview()) return parent->tintColor();
    return {0, 122.0 / 255, 1};
}

// Called after the layer has its new size, so the old one must be passed in. Each resized subview
// goes through setFrame, which carries the change on down to its own subviews.
void UIView::resizeSubviews(CGSize oldSize) {
    const CGSize newSize = bounds().size;
    const auto adjust = [](CGFloat& origin, CGFloat& size, CGFloat oldParent, CGFloat newParent, bool flexibleMinimum,
                           bool flexibleSize, bool flexibleMaximum) {
        const CGFloat delta = newParent - oldParent;
        const int count = int(flexibleMinimum) + int(flexibleSize) + int(flexibleMaximum);
        if (delta == 0 || count == 0) return;
        const CGFloat minimumMargin = origin;
        // The far margin is not stored but follows from the other two parts. With a parent going
        // from 100 to 160 and a subview at 20, 40 wide, both margins flexible, the change of 60 is
        // shared 20 to 40: the origin becomes 40, the width stays 40 and the far margin becomes
        // 80.
        const CGFloat maximumMargin = oldParent - origin - size;
        const CGFloat total = (flexibleMinimum ? minimumMargin : 0) + (flexibleSize ? size : 0) +
                              (flexibleMaximum ? maximumMargin : 0);
        // The change is shared among the flexible parts in proportion to their sizes (equally when all are zero).
        const auto share = [&](bool flexible, CGFloat part) {
            if (!flexible) return CGFloat(0);
            // A subview made at zero size in a zero-sized parent has a total of 0. With only its
            // width flexible it takes the whole change and so still fills the parent.
            return total > 0 ? delta * part / total : delta / count;
        };
        origin += share(flexibleMinimum, minimumMargin);
        size += share(flexibleSize, size);
    };
    for (const auto& subview : subviews_) {
        const auto mask = subview->autoresizingMask_;
        // Without a flexible part the subview keeps its frame, measured from the parent's origin.
        if (mask == UIViewAutoresizing::none()) continue;
        CGRect frame = subview->frame();
        adjust(frame.origin.x, frame.size.width, oldSize.width, newSize.width,
               mask.contains(UIViewAutoresizing::flexibleLeftMargin()), mask.contains(UIViewAutoresizing::flexibleWidth()),
               mask.contains(UIViewAutoresizing::flexibleRightMargin()));
        adjust(frame.origin.y, frame.size.height, oldSize.height, newSize.height,
               mask.contains(UIViewAutoresizing::flexibleTopMargin()), mask.contains(UIViewAutoresizing::flexibleHeight()),
               mask.contains(UIViewAutoresizing::flexibleBottomMargin()));
        subview->setFrame(frame);
    }
}

// MARK: hierarchy

std::shared_ptr<UIWindow> UIView::window() const {
    // Climbs to the root of the tree. The cast gives null when the root is not a window, as in a
    // tree not yet shown. The view must already be owned by a shared_ptr.
    std::shared_ptr<const UIView> root = std::static_pointer_cast<const UIView>(shared_from_this());
    while (const auto parent = root->superview()) root = parent;
    return std::const_pointer_cast<UIWindow>(std::dynamic_pointer_cast<const UIWindow>(root));
}

// All insertions and reorderings end here. A view that is already a child is only moved within the
// list, with no callbacks and no layout request; one from another parent is removed there first.
void UIView::insertAt(const std::shared_ptr<UIView>& view, std::size_t index) {
    requireMainThread("UIView::addSubview");
    if (!view || view.get() == this) return;
    auto keepAlive = view;
    // Read before the view leaves its old parent, since afterwards its old window can no longer be
    // found.
    const auto oldWindow = view->window();
    if (const auto oldParent = view->superview(); oldParent) {
        if (oldParent.get() == this) {
            auto& list = subviews_;
            const auto found = std::find(list.begin(), list.end(), view);
            const auto oldIndex = static_cast<std::size_t>(found - list.begin());
            list.erase(found);
            // The index refers to the list before the removal. Moving A to 2 in [A, B, C] leaves
            // [B, C] and index 1, giving [B, A, C], so A lands just below C as asked.
            if (index > oldIndex) --index;
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), view);
            return;
        }
        view->removeFromSuperview();
    }
    // An index past the end puts the view in front. The old parent's removal callbacks have run by
    // now, so the size is read afresh.
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    // The list and the link to the parent are both set before the callbacks run, so that they see
    // the finished tree.
    view->superview_ = sharedAs<UIView>();
    view->didMoveToSuperview();
    didAddSubview(view);
    if (view->window() != oldWindow) view->notifyMovedToWindow();
    setNeedsLayout();
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) { insertAt(view, subviews_.size()); }

void UIView::insertSubview(const std::shared_ptr<UIView>& view, std::size_t index) { insertAt(view, index); }

void UIView::insertSubviewBelow(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling) {
    const auto found = std::find(subviews_.begin(), subviews_.end(), sibling);
    // If the sibling is null or not a subview here, the view goes in front of all the others.
    insertAt(view, found == subviews_.end() ? subviews_.size() : static_cast<std::size_t>(found - subviews_.begin()));
}

void UIView::insertSubviewAbove(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling) {
    const auto found = std::find(subviews_.begin(), subviews_.end(), sibling);
    insertAt(view, found == subviews_.end() ? subviews_.size()
                                            : static_cast<std::size_t>(found - subviews_.begin()) + 1);
}

void UIView::removeFromSuperview() {
    requireMainThread("UIView::removeFromSuperview");
    const auto parent = superview();
    if (!parent) return;
    // The parent's list may hold the last reference to this view, which must live until the
    // callbacks below are done.
    auto keepAlive = sharedAs<UIView>();
    // Once the link to the parent is cut, the window can no longer be reached.
    const bool wasInWindow = window() != nullptr;
    if (const auto responder = UIResponder::currentFirstResponder()) {
        // A view counts as its own descendant, so this also covers the removed view itself.
        // Editing ends while the view is still in the tree.
        if (const auto view = std::dynamic_pointer_cast<UIView>(responder); view && view->isDescendantOf(*this)) {
            view->resignFirstResponder();
        }
    }
    parent->willRemoveSubview(keepAlive);
    auto& list = parent->subviews_;
    list.erase(std::remove(list.begin(), list.end(), keepAlive), list.end());
    superview_.reset();
    didMoveToSuperview();
    if (wasInWindow) notifyMovedToWindow();
    parent->setNeedsLayout();
}

void UIView::notifyMovedToWindow() {
    didMoveToWindow();
    // Goes through a copy, because a callback may add or remove subviews and so invalidate the
    // iteration.
    for (const auto& subview : std::vector(subviews_)) subview->notifyMovedToWindow();
}

void UIView::bringSubviewToFront(const std::shared_ptr<UIView>& view) {
    // For an existing child, insertAt only reorders; the check keeps this call from adopting a
    // view that belongs elsewhere.
    if (view && view->superview().get() == this) insertAt(view, subviews_.size());
}

void UIView::sendSubviewToBack(const std::shared_ptr<UIView>& view) {
    if (view && view->superview().get() == this) insertAt(view, 0);
}

bool UIView::isDescendantOf(const UIView& view) const {
    for (const UIView* current = this; current; current = current->superview_.lock().get()) {
        if (current == &view) return true;
    }
    return false;
}

// Searches depth first, starting with this view. Tags start at 0, so a search for 0 from an
// untagged view returns that view.
std::shared_ptr<UIView> UIView::viewWithTag(int tag) {
    if (tag_ == tag) return sharedAs<UIView>();
    for (const auto& subview : subviews_) {
        if (auto found = subview->viewWithTag(tag)) return found;
    }
    return nullptr;
}

std::shared_ptr<UIResponder> UIView::nextResponder() const {
    // A controller's root view passes events to its controller before they go on to the superview.
    if (auto controller = owningController_.lock()) return controller;
    return superview();
}

UITraitCollection UIView::traitCollection() const {
    if (overrideStyle_ != UIUserInterfaceStyle::unspecified) return {overrideStyle_};
    if (const auto controller = owningController_.lock()) return controller->traitCollection();
    if (const auto parent = superview()) return parent->traitCollection();
    return {};
}

// MARK: layout

namespace {
bool layoutPassScheduled = false;

void runLayoutPass() {
    // Cleared before laying out, so that a request made during the pass queues another one.
    // Cleared at the end, it would leave such a request without a pass.
    layoutPassScheduled = false;
    // Laying out may ask for more layout (a controller adjusting its views); a few rounds settle it.
    for (int round = 0; round < 8; ++round) {
        bool laidOut = false;
        for (const auto& window : UIWindow::allWindows()) {
            laidOut = laidOut || window->needsLayout();
            window->layoutIfNeeded();
        }
        if (!laidOut) break;
    }
    // Drawing comes last, when the views have the sizes this layout gave them.
    for (const auto& window : UIWindow::allWindows()) window->displayIfNeeded();
}

void scheduleLayoutPass() {
    // Many requests in one turn of the main queue share a single pass.
    if (!layoutPassScheduled) {
        layoutPassScheduled = true;
        DispatchQueue::main().async(runLayoutPass);
    }
}
}  // namespace

void UIView::setNeedsLayout() {
    // Marks only this view and not its ancestors; the pass finds it because the walk goes down
    // through unmarked views too.
    needsLayout_ = true;
    scheduleLayoutPass();
}

void UIView::setNeedsDisplay() {
    needsDisplay_ = true;
    scheduleLayoutPass();
}

void UIView::displayIfNeeded() {
    requireMainThread("UIView::displayIfNeeded");
    auto keepAlive = sharedAs<UIView>();
    // A view without a size keeps its mark and is drawn in a later pass, once it has one. The mark
    // is cleared before draw, so a request made while drawing is kept.
    if (needsDisplay_ && !bounds().isEmpty()) {
        needsDisplay_ = false;
        draw(bounds());
    }
    for (const auto& subview : std::vector(subviews_)) subview->displayIfNeeded();
}

void UIView::layoutIfNeeded() {
    requireMainThread("UIView::layoutIfNeeded");
    layoutSubtreeIfNeeded();
}

void UIView::layoutSubtreeIfNeeded() {
    auto keepAlive = sharedAs<UIView>();
    if (needsLayout_) {
        // Cleared first, so that a request made by the steps below survives for a later round or
        // pass.
        needsLayout_ = false;
        const auto controller = owningController_.lock();
        if (controller) controller->viewWillLayoutSubviews();
        // Constraints set the subviews' frames before layoutSubviews, which can therefore read
        // them or override them.
        for (const auto& subview : std::vector(subviews_)) platform::detail::applyConstraints(*subview);
        layoutSubviews();
        if (controller) controller->viewDidLayoutSubviews();
    }
    // Children come after their parent. A child resized above was marked by setFrame and is laid
    // out in this same walk.
    for (const auto& subview : std::vector(subviews_)) subview->layoutSubtreeIfNeeded();
}

CGSize UIView::sizeThatFits(CGSize) const {
    const CGSize intrinsic = intrinsicContentSize();
    const CGSize current = bounds().size;
    // Each axis falls back on its own: an intrinsic size of {-1, 20} in a view of 100 by 50 gives
    // {100, 20}.
    return {intrinsic.width == UIViewNoIntrinsicMetric ? current.width : intrinsic.width,
            intrinsic.height == UIViewNoIntrinsicMetric ? current.height : intrinsic.height};
}

void UIView::sizeToFit() {
    CGRect frame = this->frame();
    frame.size = sizeThatFits(frame.size);
    setFrame(frame);
}

UIEdgeInsets UIView::safeAreaInsets() const {
    const auto window = this->window();
    if (!window) return {};
    const UIEdgeInsets screen = window->screenSafeAreaInsets();
    const CGRect inWindow = convert(bounds(), nullptr);
    const CGRect windowBounds = window->bounds();
    // Each inset is the overlap with the unsafe strip on that side, from 0 up to the view's own
    // extent. With a top strip of 44, a view starting at 20 gets 24, one starting at 60 gets 0,
    // and one 30 high at the very top gets 30.
    return {std::clamp(screen.top - inWindow.minY(), 0.0, inWindow.height()),
            std::clamp(screen.left - inWindow.minX(), 0.0, inWindow.width()),
            std::clamp(inWindow.maxY() - (windowBounds.maxY() - screen.bottom), 0.0, inWindow.height()),
            std::clamp(inWindow.maxX() - (windowBounds.maxX() - screen.right), 0.0, inWindow.width())};
}

const std::shared_ptr<UILayoutGuide>& UIView::safeAreaLayoutGuide() {
    // The guide receives a weak reference, because the view owns it and a strong one back would
    // keep both alive.
    if (!safeAreaGuide_) safeAreaGuide_ = std::make_shared<UILayoutGuide>(weakAs<UIView>());
    return safeAreaGuide_;
}

// MARK: coordinates

CGPoint UIView::convertToWindow(CGPoint point) const {
    for (const UIView* view = this; view; view = view->superview_.lock().get()) {
        // The root's own layer is not applied: window coordinates are the coordinates inside the
        // root, even when that root is not a window.
        if (!view->superview()) break;
        point = view->layer()->convertToSuperlayer(point);
    }
    return point;
}

CGPoint UIView::convertFromWindow(CGPoint point) const {
    std::vector<const UIView*> chain;
    for (const UIView* view = this; view && view->superview(); view = view->superview_.lock().get()) {
        chain.push_back(view);
    }
    // The chain was gathered from the view upwards, but the conversion must run from the root
    // down. With a parent at 100 and this view at 10 inside it, 115 becomes 15 and then 5.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) point = (*it)->layer()->convertFromSuperlayer(point);
    return point;
}

CGPoint UIView::convert(CGPoint point, const std::shared_ptr<UIView>& toView) const {
    // Goes by way of the root, so the result has meaning only when both views belong to the same
    // tree.
    const CGPoint inWindow = convertToWindow(point);
    return toView ? toView->convertFromWindow(inWindow) : inWindow;
}

CGPoint UIView::convertFrom(CGPoint point, const std::shared_ptr<UIView>& fromView) const {
    return convertFromWindow(fromView ? fromView->convertToWindow(point) : point);
}

CGRect UIView::convert(const CGRect& rect, const std::shared_ptr<UIView>& toView) const {
    // All four corners are needed because a transform may turn the rectangle. The result is the
    // upright box around them: 100 by 20 turned a quarter becomes 20 by 100.
    const CGPoint corners[] = {convert(CGPoint{rect.minX(), rect.minY()}, toView),
                               convert(CGPoint{rect.maxX(), rect.maxY()}, toView),
                               convert(CGPoint{rect.maxX(), rect.minY()}, toView),
                               convert(CGPoint{rect.minX(), rect.maxY()}, toView)};
    CGRect result(corners[0], CGSize{});
    for (const auto& corner : corners) result = result.unionWith(CGRect(corner, CGSize{}));
    return result;
}

std::shared_ptr<UIView> UIView::hitTest(CGPoint point) {
    // A failed test here rules out the whole subtree, including subviews that reach outside this
    // view's bounds.
    if (isHidden() || !userInteractionEnabled_ || alpha() < 0.01 || !pointInside(point)) return nullptr;
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        const auto subview = *it;
        if (auto hit = subview->hitTest(subview->layer()->convertFromSuperlayer(point))) return hit;
    }
    return sharedAs<UIView>();
}

// MARK: gestures and editing

void UIView::addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    if (!recognizer) return;
    // A recogniser belongs to one view at a time. Adding it again to the same view moves it to the
    // end of the list without a duplicate.
    if (const auto old = recognizer->view()) old->removeGestureRecognizer(recognizer);
    gestureRecognizers_.push_back(recognizer);
    recognizer->view_ = weakAs<UIView>();
}

void UIView::removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    const auto found = std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer);
    // A recogniser attached to another view is not found here and keeps its link.
    if (found == gestureRecognizers_.end()) return;
    (*found)->view_.reset();
    gestureRecognizers_.erase(found);
}

std::shared_ptr<UITapGestureRecognizer> UIView::addTapGesture(UIActionHandler handler, int taps, int touches) {
    auto recognizer = std::make_shared<UITapGestureRecognizer>(
        [handler = std::move(handler)](UIGestureRecognizer&) { if (handler) handler(); });
    recognizer->setNumberOfTapsRequired(taps);
    recognizer->setNumberOfTouchesRequired(touches);
    addGestureRecognizer(recognizer);
    return recognizer;
}

bool UIView::endEditing(bool) {
    const auto responder = UIResponder::currentFirstResponder();
    const auto view = std::dynamic_pointer_cast<UIView>(responder);
    // False means there was no first responder inside this subtree; otherwise the responder's own
    // answer is returned.
    if (!view || !view->isDescendantOf(*this)) return false;
    return view->resignFirstResponder();
}

bool UIView::handleTap(CGPoint) { return false; }
