/*
 * Keeps a label's plain and attributed text in step and combines them with the font, colour,
 * alignment and line limit into a text layout. Changes of text end in invalidate, which asks the
 * superview to lay out again, and intrinsicContentSize measures with the same textLayout that
 * drawing relies on.
 */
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
    // The plain string is taken out first, because the next line moves from text.
    text_ = text ? std::optional<std::string>(text->string()) : std::nullopt;
    attributedText_ = std::move(text);
    invalidate();
}

namespace {
platform::TextAlignment layoutAlignment(NSTextAlignment alignment) {
    switch (alignment) {
        case NSTextAlignment::center: return platform::TextAlignment::center;
        case NSTextAlignment::right: return platform::TextAlignment::right;
        case NSTextAlignment::justified: return platform::TextAlignment::justified;
        case NSTextAlignment::left:
        case NSTextAlignment::natural: return platform::TextAlignment::left;
    }
    return platform::TextAlignment::left;
}
}  // namespace

platform::TextLayout UILabel::textLayout(CGFloat width) const {
    platform::TextStyle style;
    style.color = textColor_.cgColor();
    style.alignment = layoutAlignment(alignment_);
    // A negative count becomes 0; cast directly to std::size_t it would turn into a huge limit.
    style.maximumLines = numberOfLines_ > 0 ? static_cast<std::size_t>(numberOfLines_) : 0;
    return platform::TextMeasure::layout(attributedText().value_or(NSAttributedString()), font_, style, width);
}

CGSize UILabel::intrinsicContentSize() const {
    if (!text_ || text_->empty()) return {0, 0};
    // A single line is measured at width 0, meaning without wrapping; other line counts wrap at
    // the current bounds width, so their height depends on the frame already set.
    return platform::TextMeasure::roundedUp(textLayout(numberOfLines_ == 1 ? 0 : bounds().width()).size());
}

void UILabel::invalidate() {
    if (const auto parent = superview()) parent->setNeedsLayout();
}
