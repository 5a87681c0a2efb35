#pragma once

#include <optional>
#include <string>

#include "Text/TextLayout.h"
#include "UIKit/NSAttributedString.h"
#include "UIKit/UIView.h"

enum class NSTextAlignment { left, center, right, justified, natural };

class UILabel : public UIView {
    NS_RUNTIME_NAME("UILabel")

    UILabel() { setUserInteractionEnabled(false); }
    explicit UILabel(const CGRect& frame) : UIView(frame) { setUserInteractionEnabled(false); }
    static std::shared_ptr<UILabel> make(const CGRect& frame = {}) { return std::make_shared<UILabel>(frame); }

    const std::optional<std::string>& text() const { return text_; }
    // Replaces the attributed text too, dropping its attributes.
    void setText(std::optional<std::string> text);
    // The attributed text, or one made of the plain text; none without text.
    std::optional<NSAttributedString> attributedText() const;
    void setAttributedText(std::optional<NSAttributedString> text);
    // The label's font; a label given none keeps the system font.
    UIFont font() const { return font_; }
    void setFont(std::optional<UIFont> font) { font_ = font.value_or(UIFont::systemFont(17)); invalidate(); }
    UIColor textColor() const { return textColor_; }
    void setTextColor(std::optional<UIColor> color) { textColor_ = color.value_or(UIColor::black()); }
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment) { alignment_ = alignment; }
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines) { numberOfLines_ = lines; invalidate(); }

    // The label's text set in `width` (none: on one line as long as it needs) with its font, colour, alignment and
    // number of lines, a tail cut with an ellipsis when the lines run out: what the label measures and draws.
    platform::TextLayout textLayout(CGFloat width) const;
    CGSize intrinsicContentSize() const override;
    // Where the text is drawn when the label draws `rect` (its bounds): the whole of it, unless a label class sets
    // its text elsewhere. The renderer sets the text in this rectangle.
    virtual CGRect textDrawingRect(CGRect rect) const { return rect; }

private:
    void invalidate();

    std::optional<std::string> text_;
    std::optional<NSAttributedString> attributedText_;
    UIFont font_ = UIFont::systemFont(17);
    UIColor textColor_ = UIColor::black();
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    int numberOfLines_ = 1;
};
