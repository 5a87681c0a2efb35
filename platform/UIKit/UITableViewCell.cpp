/*
 * Builds the content view and text label of table cells and section headers or footers on first
 * request. Asking for the label makes the content view first, and both then stretch with the view
 * around them. A tap on a cell goes to the handler set on it.
 */
#include "UIKit/UITableViewCell.h"

namespace {
std::shared_ptr<UIView> makeContentView(UIView& owner) {
    auto content = UIView::make(owner.bounds());
    content->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
    // Index 0 keeps the content view behind subviews the owner already has.
    owner.insertSubview(content, 0);
    return content;
}

std::shared_ptr<UILabel> makeTextLabel(UIView& content) {
    // In content 320 wide the label starts at 16 and is 288 wide. If the content grows to 400, the
    // width takes all 80 and both margins stay 16.
    auto label = UILabel::make(content.bounds().insetBy(16, 0));
    label->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
    content.addSubview(label);
    return label;
}
}  // namespace

const std::shared_ptr<UIView>& UITableViewCell::contentView() {
    if (!contentView_) contentView_ = makeContentView(*this);
    return contentView_;
}

const std::shared_ptr<UILabel>& UITableViewCell::textLabel() {
    if (!textLabel_) textLabel_ = makeTextLabel(*contentView());
    return textLabel_;
}

void UITableViewCell::setSelected(bool selected, bool) { selected_ = selected; }

// With no handler set, the tap counts as not handled.
bool UITableViewCell::handleTap(CGPoint) { return tapHandler_ && tapHandler_(); }

const std::shared_ptr<UIView>& UITableViewHeaderFooterView::contentView() {
    if (!contentView_) contentView_ = makeContentView(*this);
    return contentView_;
}

const std::shared_ptr<UILabel>& UITableViewHeaderFooterView::textLabel() {
    if (!textLabel_) textLabel_ = makeTextLabel(*contentView());
    return textLabel_;
}
