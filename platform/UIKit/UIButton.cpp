/*
 * Stores titles, colours and images per control state and copies the current state's values into a
 * label and an image view. Setters and state changes handled here all end in refresh, which also
 * creates those two subviews when there is first something to show.
 */
#include "UIKit/UIButton.h"

namespace {
// Looks up the state itself, then normal, then gives an empty value. A stored empty value counts
// as found: a title set to none for a state hides the normal title there.
template <class Map>
typename Map::mapped_type valueFor(const Map& values, UIControl::State state) {
    if (const auto found = values.find(state); found != values.end()) return found->second;
    if (const auto found = values.find(UIControl::State::normal); found != values.end()) return found->second;
    return {};
}
}  // namespace

void UIButton::setTitle(std::optional<std::string> title, State state) {
    titles_[state] = std::move(title);
    refresh();
}

std::optional<std::string> UIButton::title(State state) const { return valueFor(titles_, state); }

void UIButton::setTitleColor(std::optional<UIColor> color, State state) {
    titleColors_[state] = color;
    refresh();
}

std::optional<UIColor> UIButton::titleColor(State state) const { return valueFor(titleColors_, state); }

void UIButton::setImage(std::shared_ptr<UIImage> image, State state) {
    images_[state] = std::move(image);
    refresh();
}

std::shared_ptr<UIImage> UIButton::image(State state) const { return valueFor(images_, state); }

const std::shared_ptr<UILabel>& UIButton::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = UILabel::make(bounds());
        titleLabel_->setTextAlignment(NSTextAlignment::center);
        titleLabel_->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
        addSubview(titleLabel_);
        // titleLabel_ is already set, so this refresh fills the label and does not come back to
        // create another.
        refresh();
    }
    return titleLabel_;
}

const std::shared_ptr<UIImageView>& UIButton::imageView() {
    if (!imageView_) {
        imageView_ = UIImageView::make(bounds());
        imageView_->setContentMode(UIViewContentMode::center);
        imageView_->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
        // Index 0 puts the image behind the title, whichever was made first.
        insertSubview(imageView_, 0);
        refresh();
    }
    return imageView_;
}

void UIButton::setEnabled(bool enabled) {
    // The base class goes first, because refresh reads the state it updates.
    UIControl::setEnabled(enabled);
    refresh();
}

void UIButton::setSelected(bool selected) {
    UIControl::setSelected(selected);
    refresh();
}

void UIButton::refresh() {
    // The label and image view exist once something is shown in them.
    if (!titleLabel_ && currentTitle()) titleLabel();
    if (!imageView_ && currentImage()) imageView();
    if (titleLabel_) {
        titleLabel_->setText(currentTitle());
        // With no colour for this state or for normal, the label keeps the one it has.
        if (const auto color = titleColor(state())) titleLabel_->setTextColor(*color);
    }
    if (imageView_) imageView_->setImage(currentImage());
}

CGSize UIButton::intrinsicContentSize() const {
    CGSize size{0, 0};
    if (titleLabel_) size = titleLabel_->intrinsicContentSize();
    if (const auto image = currentImage()) {
        // Widths add up and the larger height wins: a 60 by 20 title with a 24 by 24 image gives
        // 84 by 24.
        size.width += image->size().width;
        size.height = std::max(size.height, image->size().height);
    }
    return size;
}
