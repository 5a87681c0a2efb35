#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "UIKit/UIView.h"

// A view a collection view shows and reuses: a header or footer (supplementary view), or a cell.
class UICollectionReusableView : public UIView {
    NS_RUNTIME_NAME("UICollectionReusableView")
    using UIView::UIView;

    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::optional<std::string> identifier) { reuseIdentifier_ = std::move(identifier); }
    virtual void prepareForReuse() {}

private:
    std::optional<std::string> reuseIdentifier_;
};

// An item of a collection view; its content goes into contentView, and a tap on it selects its item.
class UICollectionViewCell : public UICollectionReusableView {
    NS_RUNTIME_NAME("UICollectionViewCell")
    using UICollectionReusableView::UICollectionReusableView;

    const std::shared_ptr<UIView>& contentView();
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }

    bool handleTap(CGPoint) override { return tapHandler_ && tapHandler_(); }
    // Set by the collection view that shows the cell: what a tap on it does.
    void setTapHandler(std::function<bool()> handler) { tapHandler_ = std::move(handler); }

private:
    std::shared_ptr<UIView> contentView_;
    bool selected_ = false;
    std::function<bool()> tapHandler_;
};

inline const std::shared_ptr<UIView>& UICollectionViewCell::contentView() {
    if (!contentView_) {
        contentView_ = UIView::make(bounds());
        contentView_->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
        insertSubview(contentView_, 0);
    }
    return contentView_;
}
