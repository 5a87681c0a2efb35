/*
 * Passes view properties straight to the backing layer, turning colours from UIColor to CGColor on
 * the way in and back again on the way out, with an empty optional kept empty both ways. Letter
 * spacing is the exception: it is written into the label's attributed text.
 */
#include "Common/Views/Extensions/UIViewInspectable.h"

namespace {
std::optional<UIColor> colorOf(const std::optional<CGColor>& color) {
    if (!color) return std::nullopt;
    return UIColor(*color);
}

std::optional<CGColor> cgColorOf(const std::optional<UIColor>& color) {
    if (!color) return std::nullopt;
    return color->cgColor();
}
}  // namespace

CGFloat cornerRadius(const UIView& view) { return view.layer()->cornerRadius(); }
void setCornerRadius(UIView& view, CGFloat radius) { view.layer()->setCornerRadius(radius); }
CGFloat borderWidth(const UIView& view) { return view.layer()->borderWidth(); }
void setBorderWidth(UIView& view, CGFloat width) { view.layer()->setBorderWidth(width); }
std::optional<UIColor> borderColor(const UIView& view) { return colorOf(view.layer()->borderColor()); }
void setBorderColor(UIView& view, std::optional<UIColor> color) { view.layer()->setBorderColor(cgColorOf(color)); }
std::optional<UIColor> shadowColor(const UIView& view) { return colorOf(view.layer()->shadowColor()); }
void setShadowColor(UIView& view, std::optional<UIColor> color) { view.layer()->setShadowColor(cgColorOf(color)); }
float shadowOpacity(const UIView& view) { return view.layer()->shadowOpacity(); }
void setShadowOpacity(UIView& view, float opacity) { view.layer()->setShadowOpacity(opacity); }
CGSize shadowOffset(const UIView& view) { return view.layer()->shadowOffset(); }
void setShadowOffset(UIView& view, CGSize offset) { view.layer()->setShadowOffset(offset); }
CGFloat shadowRadius(const UIView& view) { return view.layer()->shadowRadius(); }
void setShadowRadius(UIView& view, CGFloat radius) { view.layer()->setShadowRadius(radius); }

CGFloat kern_(const UILabel&) { return 0; }

void setKern_(UILabel& label, CGFloat kern) {
    // A label without text is left as it is, so no empty attributed text is made for it.
    if (!label.text()) return;
    const auto current = label.attributedText();
    // Starting from the current attributed text keeps styling such as a colour on the first
    // letter; plain text is wrapped only when there is none.
    NSMutableAttributedString spaced(current ? *current : NSAttributedString(*label.text()));
    // The range runs from 0 over the full length, so spacing set earlier on part of the text is
    // overwritten.
    spaced.addAttribute(NSKernAttributeName, kern, NSRange{0, spaced.length()});
    label.setAttributedText(spaced);
}
