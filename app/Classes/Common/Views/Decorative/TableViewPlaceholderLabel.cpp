/*
 * Adds the inset to the text's size, making up for the room textDrawingRect takes away.
 */
#include "Common/Views/Decorative/TableViewPlaceholderLabel.h"

CGSize TableViewPlaceholderLabel::intrinsicContentSize() const {
    const CGSize text = UILabel::intrinsicContentSize();
    return {text.width + inset.left + inset.right, text.height + inset.top + inset.bottom};
}
