#pragma once

#include <string>

#include "UIKit/UITextView.h"

// A prompt text view that shows its placeholder in itself: while the prompt is empty the view holds the placeholder
// text in the placeholder colour, and the colour alone tells whether it is showing. Typed text has its own colour.
class PromptPlaceholder {
public:
    PromptPlaceholder(std::string text, UIColor placeholderColor, UIColor typedColor)
        : text_(std::move(text)), placeholderColor_(placeholderColor), typedColor_(typedColor) {}

    const std::string& text() const { return text_; }

    // Puts the placeholder in the view.
    void show(UITextView& view) const;
    // Editing begins: the placeholder makes way for typing.
    void beginEditing(UITextView& view) const;
    // Editing ends: an empty prompt shows the placeholder again.
    void endEditing(UITextView& view) const;
    // A prompt worth sending: not empty, not the placeholder's text, and not only white space and new lines. The
    // text goes out as typed; trimming only judges it.
    bool isValidPrompt(const std::string& prompt) const;

    // The text view scrolls only once its content reaches `height` points; below that it does not scroll and
    // `screen` lays itself out again at once.
    static void fitScrolling(UITextView& view, CGFloat height, UIView& screen);

private:
    std::string text_;
    UIColor placeholderColor_;
    UIColor typedColor_;
};
