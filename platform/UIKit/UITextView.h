#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Text/TextLayout.h"
#include "UIKit/NSAttributedString.h"
#include "UIKit/UIScrollView.h"

class UITextView;

class UITextViewDelegate : public UIScrollViewDelegate {
public:
    virtual bool textViewShouldBeginEditing(UITextView&) { return true; }
    virtual void textViewDidBeginEditing(UITextView&) {}
    virtual void textViewDidEndEditing(UITextView&) {}
    virtual bool shouldChangeTextIn(UITextView&, NSRange, const std::string&) { return true; }
    virtual void textViewDidChange(UITextView&) {}
};

// Editable multi-line text. Its content size is its text layout's height plus the text container inset above and
// below.
class UITextView : public UIScrollView {
    NS_RUNTIME_NAME("UITextView")
    using UIScrollView::UIScrollView;

    static constexpr CGFloat lineFragmentPadding = 5;

    const std::string& text() const { return text_; }
    // Programmatic changes tell the delegate nothing, as on the platform.
    void setText(std::string text);
    std::optional<UIColor> textColor() const { return textColor_; }
    void setTextColor(std::optional<UIColor> color) { textColor_ = color; }
    std::optional<UIFont> font() const { return font_; }
    void setFont(std::optional<UIFont> font);
    UIEdgeInsets textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(UIEdgeInsets inset);
    bool isEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }

    std::shared_ptr<UITextViewDelegate> delegate() const { return textDelegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITextViewDelegate>& delegate);

    // What typing does: inserts text at the end, asking the delegate first and telling it afterwards.
    void insertText(const std::string& text);
    // What the delete key does: removes the last character.
    void deleteBackward();

    bool canBecomeFirstResponder() const override { return editable_; }
    bool becomeFirstResponder() override;
    // A tap begins editing.
    bool handleTap(CGPoint locationInWindow) override;
    void layoutSubviews() override;

    // The text set in the width left by the text container inset and a 5-point line fragment padding on either
    // side, in the text view's font (12-point system font when none) and colour (black when none).
    platform::TextLayout textLayout() const;

protected:
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;

private:
    void updateContentSize();
    void replaceEnd(std::size_t removedBytes, const std::string& inserted);

    std::string text_;
    std::optional<UIColor> textColor_;
    std::optional<UIFont> font_;
    UIEdgeInsets textContainerInset_{8, 0, 8, 0};
    bool editable_ = true;
    std::weak_ptr<UITextViewDelegate> textDelegate_;
};
