#include "Common/Views/Extensions/PromptPlaceholder.h"

#include <cstdint>

namespace {
// White space and new lines as Unicode counts them: the ASCII ones, next line, and the Unicode space separators,
// line and paragraph separators.
bool isWhiteSpaceOrNewline(std::uint32_t codePoint) {
    return (codePoint >= 0x09 && codePoint <= 0x0D) || codePoint == 0x20 || codePoint == 0x85 || codePoint == 0xA0 ||
           codePoint == 0x1680 || (codePoint >= 0x2000 && codePoint <= 0x200A) || codePoint == 0x2028 ||
           codePoint == 0x2029 || codePoint == 0x202F || codePoint == 0x205F || codePoint == 0x3000;
}

// True when something is left after trimming white space and new lines: a byte that does not start one of them.
bool hasVisibleText(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (at + length > text.size()) return true;
        std::uint32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t next = 1; next < length; ++next) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3F);
        }
        if (!isWhiteSpaceOrNewline(codePoint)) return true;
        at += length;
    }
    return false;
}
}  // namespace

void PromptPlaceholder::show(UITextView& view) const {
    view.setText(text_);
    view.setTextColor(placeholderColor_);
}

void PromptPlaceholder::beginEditing(UITextView& view) const {
    if (view.textColor() != placeholderColor_) return;
    view.setText("");
    view.setTextColor(typedColor_);
}

void PromptPlaceholder::endEditing(UITextView& view) const {
    if (view.text().empty()) show(view);
}

bool PromptPlaceholder::isValidPrompt(const std::string& prompt) const {
    return !prompt.empty() && prompt != text_ && hasVisibleText(prompt);
}

void PromptPlaceholder::fitScrolling(UITextView& view, CGFloat height, UIView& screen) {
    if (view.contentSize().height >= height) {
        view.setScrollEnabled(true);
    } else {
        view.setScrollEnabled(false);
        screen.layoutIfNeeded();
    }
}
