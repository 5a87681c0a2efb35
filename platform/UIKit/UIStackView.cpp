/*
 * Places a stack's visible arranged subviews one after another along its axis. Adding a view also
 * makes it a subview; a layout pass then measures the views with sizeThatFits, shares out the
 * length and sets their frames within the stack's bounds.
 */
#include "UIKit/UIStackView.h"

#include <algorithm>

void UIStackView::addArrangedSubview(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    arranged_.push_back(view);
    addSubview(view);
}

void UIStackView::removeArrangedSubview(const std::shared_ptr<UIView>& view) {
    // The view leaves the arranged list but stays a subview, so a caller who wants it gone must
    // also remove it from its superview.
    arranged_.erase(std::remove(arranged_.begin(), arranged_.end(), view), arranged_.end());
    setNeedsLayout();
}

void UIStackView::layoutSubviews() {
    std::vector<std::shared_ptr<UIView>> visible;
    for (const auto& view : arranged_) {
        if (!view->isHidden()) visible.push_back(view);
    }
    // Without this return, size() - 1 below would wrap round and lengths.back() would read an
    // empty vector.
    if (visible.empty()) return;
    const bool horizontal = axis_ == Axis::horizontal;
    const CGRect area = bounds();
    const CGFloat length = horizontal ? area.width() : area.height();
    const CGFloat depth = horizontal ? area.height() : area.width();
    const CGFloat gaps = spacing_ * static_cast<CGFloat>(visible.size() - 1);
    const auto ownLength = [&](const std::shared_ptr<UIView>& view) {
        const CGSize size = view->sizeThatFits(view->bounds().size);
        return horizontal ? size.width : size.height;
    };
    std::vector<CGFloat> lengths;
    if (distribution_ == Distribution::fillEqually) {
        lengths.assign(visible.size(), (length - gaps) / static_cast<CGFloat>(visible.size()));
    } else {
        CGFloat used = gaps;
        for (const auto& view : visible) lengths.push_back(ownLength(view)), used += lengths.back();
        // The last view grows or shrinks to fit, down to zero: in a length of 300 with gaps of 10,
        // own lengths 50, 60 and 70 use 200, so the last becomes 170.
        lengths.back() = std::max<CGFloat>(0, lengths.back() + length - used);
    }
    CGFloat position = horizontal ? area.minX() : area.minY();
    for (std::size_t index = 0; index < visible.size(); ++index) {
        const auto& view = visible[index];
        const CGSize own = view->sizeThatFits(view->bounds().size);
        const CGFloat across = alignment_ == Alignment::fill ? depth : std::min(depth, horizontal ? own.height : own.width);
        const CGFloat offset = (depth - across) / 2;
        view->setFrame(horizontal ? CGRect(position, area.minY() + offset, lengths[index], across)
                                  : CGRect(area.minX() + offset, position, across, lengths[index]));
        position += lengths[index] + spacing_;
    }
}
