/*
 * Scrolls by moving the origin of the view's bounds, which serves as the content offset. Finger
 * movements and page snapping compute an offset within the limits and pass it to setContentOffset,
 * which itself does not clamp.
 */
#include "UIKit/UIScrollView.h"

#include <algorithm>
#include <cmath>

void UIScrollView::setContentOffset(CGPoint offset, bool) {
    CGRect bounds = this->bounds();
    // An unchanged offset causes no layout and no delegate call, so a delegate may set the same
    // offset again without looping.
    if (bounds.origin == offset) return;
    bounds.origin = offset;
    setBounds(bounds);
    setNeedsLayout();
    didScroll();
}

CGPoint UIScrollView::minimumContentOffset() const { return {-contentInset_.left, -contentInset_.top}; }

CGPoint UIScrollView::maximumContentOffset() const {
    const CGPoint minimum = minimumContentOffset();
    const CGSize size = bounds().size;
    // Content smaller than the view would put the maximum below the minimum, which std::clamp does
    // not allow. Content 300 high in a view of 500 without insets gives -200, raised to 0.
    return {std::max(minimum.x, contentSize_.width + contentInset_.right - size.width),
            std::max(minimum.y, contentSize_.height + contentInset_.bottom - size.height)};
}

void UIScrollView::scrollBy(CGPoint fingerMovement) {
    if (!scrollEnabled_) return;
    const CGPoint minimum = minimumContentOffset();
    const CGPoint maximum = maximumContentOffset();
    const CGPoint current = contentOffset();
    // The content follows the finger, so the offset moves the other way: at offset 100, a finger
    // moving down by 30 gives 70.
    setContentOffset({std::clamp(current.x - fingerMovement.x, minimum.x, maximum.x),
                      std::clamp(current.y - fingerMovement.y, minimum.y, maximum.y)});
}

void UIScrollView::endDragging() {
    if (!pagingEnabled_) return;
    const CGSize page = bounds().size;
    const auto nearest = [](CGFloat offset, CGFloat pageLength, CGFloat minimum, CGFloat maximum) {
        if (pageLength <= 0) return offset;
        // With pages 390 wide, an offset of 600 is 1.54 pages, rounds to 2 and lands on 780,
        // unless the maximum is lower.
        return std::clamp(std::round(offset / pageLength) * pageLength, minimum, maximum);
    };
    const CGPoint minimum = minimumContentOffset();
    const CGPoint maximum = maximumContentOffset();
    const CGPoint current = contentOffset();
    setContentOffset({nearest(current.x, page.width, minimum.x, maximum.x),
                      nearest(current.y, page.height, minimum.y, maximum.y)},
                     true);
}

void UIScrollView::didScroll() {
    if (const auto delegate = this->delegate()) delegate->scrollViewDidScroll(*this);
}
