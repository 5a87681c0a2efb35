/*
 * Adds a blur at index 0, behind every existing subview, placed at the origin because a subview's
 * frame is in its parent's coordinates.
 */
#include "Assemblys/Modules/Enhance/Common/EnhanceBlur.h"

#include "BlurView/TintedBlurView.h"

void insertEnhanceBlur(UIView& view, CGFloat tintAlpha) {
    auto blur = std::make_shared<TintedBlurView>(CGRect{0, 0, view.frame().width(), view.frame().height()});
    blur->setBlurTint(UIColor::black().withAlphaComponent(0.1));
    blur->setBlurTintAlpha(tintAlpha);
    blur->setBlurRadius(3);
    blur->setBlurScale(1);
    view.insertSubview(blur, 0);
    view.setClipsToBounds(true);
}
