#include "UIKit/UIScrollView.h"

#include <algorithm>

void UIScrollView::setContentOffset(CGPoint offset, bool) {
    CGRect bounds = this->bounds();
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
    return {std::max(minimum.x, contentSize_.width + contentInset_.right - size.width),
            std::max(minimum.y, contentSize_.height + contentInset_.bottom - size.height)};
}

void UIScrollView::scrollBy(CGPoint fingerMovement) {
    if (!scrollEnabled_) return;
    const CGPoint minimum = minimumContentOffset();
    const CGPoint maximum = maximumContentOffset();
    const CGPoint current = contentOffset();
    setContentOffset({std::clamp(current.x - fingerMovement.x, minimum.x, maximum.x),
                      std::clamp(current.y - fingerMovement.y, minimum.y, maximum.y)});
}

void UIScrollView::didScroll() {
    if (const auto delegate = this->delegate()) delegate->scrollViewDidScroll(*this);
}
