#include "Render/ContentSignature.h"
#include "Render/ViewContent.h"
#include "UIKit/UILabel.h"
#include "UIKit/UITextView.h"

namespace platform::render {

// The label's lines in the width of its text drawing rectangle, centred top to bottom in it as labels are.
void drawLabel(const UILabel& label, const CGRect& bounds, DrawContext& context) {
    if (!label.text() || label.text()->empty()) return;
    const CGRect area = label.textDrawingRect(bounds);
    KeyHasher key;
    key.add(area.width());
    addViewSignature(key, label, context.now);
    const TextLayout& layout = context.caches.texts.layout(key.key(), [&] { return label.textLayout(area.width()); });
    SavedState state(context.cairo);
    cairo_translate(context.cairo, area.minX(), area.minY() + (area.height() - layout.size().height) / 2);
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
