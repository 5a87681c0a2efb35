#pragma once

#include <memory>

#include "UIKit/UIView.h"

class UIScrollView;

class UIScrollViewDelegate {
public:
    virtual ~UIScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(UIScrollView&) {}
};

// A view that shows a part of a larger content area. The content offset is the origin of the view's bounds, so
// subviews are placed in content coordinates.
class UIScrollView : public UIView {
    NS_RUNTIME_NAME("UIScrollView")
    using UIView::UIView;

    CGSize contentSize() const { return contentSize_; }
    void setContentSize(CGSize size) { contentSize_ = size; }
    CGPoint contentOffset() const { return bounds().origin; }
    // Animated or not, the offset changes at once; scrollViewDidScroll follows when it changed.
    void setContentOffset(CGPoint offset, bool animated = false);
    UIEdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(UIEdgeInsets insets) { contentInset_ = insets; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool showsVerticalScrollIndicator() const { return showsVertical_; }
    void setShowsVerticalScrollIndicator(bool shows) { showsVertical_ = shows; }
    bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
    void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontal_ = shows; }
    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }

    std::shared_ptr<UIScrollViewDelegate> delegate() const { return scrollDelegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIScrollViewDelegate>& delegate) { scrollDelegate_ = delegate; }

    // The offsets the content can be scrolled to, insets included.
    CGPoint minimumContentOffset() const;
    CGPoint maximumContentOffset() const;
    // A drag of the content by a finger: moves the offset against the finger, kept within the content.
    void scrollBy(CGPoint fingerMovement);
    // The finger let go: a paging scroll view settles on the page (a multiple of its size) nearest to its offset.
    void endDragging();

protected:
    virtual void didScroll();

private:
    CGSize contentSize_;
    UIEdgeInsets contentInset_;
    bool scrollEnabled_ = true;
    bool showsVertical_ = true;
    bool showsHorizontal_ = true;
    bool pagingEnabled_ = false;
    std::weak_ptr<UIScrollViewDelegate> scrollDelegate_;
};
