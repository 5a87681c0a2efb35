#pragma once

#include "UIKit/UILabel.h"

// A label whose text keeps an inset from its edges: it draws its text inside the inset and is that much larger than
// its text.
class TableViewPlaceholderLabel final : public UILabel {
    NS_RUNTIME_NAME("Orvelle.TableViewPlaceholderLabel")
    using UILabel::UILabel;

    UIEdgeInsets inset;

    CGSize intrinsicContentSize() const override;
    CGRect textDrawingRect(CGRect rect) const override { return inset.inset(rect); }
};
