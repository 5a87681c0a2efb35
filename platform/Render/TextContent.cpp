#include "Render/ContentSignature.h"
#include "Render/ViewContent.h"
#include "UIKit/UILabel.h"
#include "UIKit/UITextView.h"

namespace platform::render {

// The label's lines in its width, centred top to bottom in its bounds as labels are.
void drawLabel(const UILabel& label, const CGRect& bounds, DrawContext& context) {
    if (!label.text() || label.text()->empty()) return;
    KeyHasher key;
    key.add(bounds.width());
    addViewSignature(key, label, context.now);
    const TextLayout& layout = context.caches.texts.layout(key.key(), [&] { return label.textLayout(bounds.width()); });
    SavedState state(context.cairo);
    cairo_translate(context.cairo, bounds.minX(), bounds.minY() + (bounds.height() - layout.size().height) / 2);
    layout.draw(context.cairo);
}

// The text from the top of its container inset, scrolled with the bounds; while editing, the caret after the text
// in the tint colour (it stands still: a screen that blinks would never settle).
void drawTextView(const UITextView& textView, const CGRect&, DrawContext& context) {
    KeyHasher key;
    key.add(textView.bounds().width());
    addViewSignature(key, textView, context.now);
    const TextLayout& layout = context.caches.texts.layout(key.key(), [&] { return textView.textLayout(); });
    SavedState state(context.cairo);
    cairo_translate(context.cairo, textView.textContainerInset().left + UITextView::lineFragmentPadding,
                    textView.textContainerInset().top);
    layout.draw(context.cairo);
    if (!textView.isFirstResponder()) return;
    constexpr CGFloat caretWidth = 2;
    const CGRect caret = layout.caretRect(textView.text().size());
    cairo_rectangle(context.cairo, caret.minX(), caret.minY(), caretWidth, caret.height());
    setSource(context.cairo, textView.tintColor().cgColor());
    cairo_fill(context.cairo);
}

}  // namespace platform::render
