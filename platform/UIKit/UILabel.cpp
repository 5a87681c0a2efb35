#include "UIKit/UILabel.h"

#include "UIKit/TextMeasure.h"

void UILabel::setText(std::optional<std::string> text) {
    text_ = std::move(text);
    attributedText_.reset();
    invalidate();
}

std::optional<NSAttributedString> UILabel::attributedText() const {
    if (attributedText_) return attributedText_;
    if (text_) return NSAttributedString(*text_);
    return std::nullopt;
}

void UILabel::setAttributedText(std::optional<NSAttributedString> text) {
    text_ = text ? std::optional<std::string>(text->string()) : std::nullopt;
    attributedText_ = std::move(text);
    invalidate();
}

CGSize UILabel::intrinsicContentSize() const {
    if (!text_ || text_->empty()) return {0, 0};
    const auto lines = numberOfLines_ > 0 ? static_cast<std::size_t>(numberOfLines_) : 0;
    return platform::TextMeasure::size(*text_, font_, numberOfLines_ == 1 ? 0 : bounds().width(), lines);
}

void UILabel::invalidate() {
    if (const auto parent = superview()) parent->setNeedsLayout();
}
