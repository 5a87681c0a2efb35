#pragma once

#include <optional>

#include "UIKit/UILabel.h"
#include "UIKit/UIView.h"

// Properties interface files set on any view by name. They keep nothing of their own: each reads and writes the
// view's layer at once.
CGFloat cornerRadius(const UIView& view);
void setCornerRadius(UIView& view, CGFloat radius);
CGFloat borderWidth(const UIView& view);
void setBorderWidth(UIView& view, CGFloat width);
// None when the layer has no colour; setting none takes the layer's colour away.
std::optional<UIColor> borderColor(const UIView& view);
void setBorderColor(UIView& view, std::optional<UIColor> color);
std::optional<UIColor> shadowColor(const UIView& view);
void setShadowColor(UIView& view, std::optional<UIColor> color);
float shadowOpacity(const UIView& view);
void setShadowOpacity(UIView& view, float opacity);
CGSize shadowOffset(const UIView& view);
void setShadowOffset(UIView& view, CGSize offset);
CGFloat shadowRadius(const UIView& view);
void setShadowRadius(UIView& view, CGFloat radius);

// Letter spacing over the label's whole text: applied to its attributed text (or to one made of its plain text);
// nothing happens when the label has no text. A later plain text drops it. The property always reads 0.
CGFloat kern_(const UILabel& label);
void setKern_(UILabel& label, CGFloat kern);
