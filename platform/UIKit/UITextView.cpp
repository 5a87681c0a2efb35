/*
 * Keeps a text view's scrollable content size in step with its text, font, insets and width, and
 * carries out typing at the end of the text. Insertion and deletion share one path that asks the
 * delegate, changes the text, measures again and then reports the change. Setting the text
 * directly skips the delegate.
 */
#include "UIKit/UITextView.h"

#include "UIKit/TextMeasure.h"

void UITextView::setText(std::string text) {
    text_ = std::move(text);
    updateContentSize();
}

void UITextView::setFont(std::optional<UIFont> font) {
    font_ = std::move(font);
    updateContentSize();
}

void UITextView::setTextContainerInset(UIEdgeInsets inset) {
    textContainerInset_ = inset;
    updateContentSize();
}

void UITextView::setDelegate(const std::shared_ptr<UITextViewDelegate>& delegate) {
    textDelegate_ = delegate;
    // The base class gets the delegate too, so that scroll events reach the same object.
    UIScrollView::setDelegate(delegate);
}

platform::TextLayout UITextView::textLayout() const {
    const CGFloat width = bounds().width() - textContainerInset_.left - textContainerInset_.right -
                          2 * lineFragmentPadding;
    platform::TextStyle style;
    style.color = textColor_.value_or(UIColor::black()).cgColor();
    // An unsized view with no side insets would give 0 - 10 = -10, so the width is held to at
    // least 1.
    return platform::TextMeasure::layout(NSAttributedString(text_), font_.value_or(UIFont::systemFont(12)), style,
                               std::max<CGFloat>(width, 1));
}

void UITextView::updateContentSize() {
    const CGFloat textHeight = platform::TextMeasure::roundedUp(textLayout().size()).height;
    setContentSize({bounds().width(), textHeight + textContainerInset_.top + textContainerInset_.bottom});
}

void UITextView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    // The width may have changed since the last measurement, and with it the line breaks and the
    // height.
    updateContentSize();
}

bool UITextView::becomeFirstResponder() {
    // A view already being edited does not ask the delegate again.
    if (isFirstResponder()) return true;
    if (!editable_) return false;
    if (const auto delegate = this->delegate(); delegate && !delegate->textViewShouldBeginEditing(*this)) return false;
    return UIScrollView::becomeFirstResponder();
}

bool UITextView::handleTap(CGPoint) {
    if (!editable_) return false;
    becomeFirstResponder();
    // The tap counts as handled even when the delegate refuses editing.
    return true;
}

void UITextView::didBecomeFirstResponder() {
    if (const auto delegate = this->delegate()) delegate->textViewDidBeginEditing(*this);
}

void UITextView::didResignFirstResponder() {
    if (const auto delegate = this->delegate()) delegate->textViewDidEndEditing(*this);
}

void UITextView::replaceEnd(std::size_t removedBytes, const std::string& inserted) {
    // removedBytes must not exceed the text's size, or this unsigned subtraction wraps around.
    const std::size_t start = text_.size() - removedBytes;
    // The delegate's range counts characters, not bytes: deleting the last letter of "abc" gives
    // {2, 1}, and inserting after it gives {3, 0}.
    const NSRange range{platform::TextMeasure::characterCount(std::string_view(text_).substr(0, start)),
                        platform::TextMeasure::characterCount(std::string_view(text_).substr(start))};
    if (const auto delegate = this->delegate(); delegate && !delegate->shouldChangeTextIn(*this, range, inserted)) {
        return;
    }
    text_ = text_.substr(0, start) + inserted;
    updateContentSize();
    if (const auto delegate = this->delegate()) delegate->textViewDidChange(*this);
}

void UITextView::insertText(const std::string& text) { replaceEnd(0, text); }

void UITextView::deleteBackward() {
    if (text_.empty()) return;
    std::size_t length = 1;
    // UTF-8 continuation bytes have the form 10xxxxxx, so this steps back to the lead byte. For
    // "é" (C3 A9) length becomes 2, and no half character is left behind.
    while (length < text_.size() && (static_cast<unsigned char>(text_[text_.size() - length]) & 0xC0) == 0x80) {
        ++length;
    }
    replaceEnd(length, "");
}
