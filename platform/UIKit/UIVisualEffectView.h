/*
 * Stores an optional blur setting for a view and builds the view's content holder on demand; the
 * effect is kept and handed back here, with no drawing done.
 */
#pragma once

#include <memory>

#include "UIKit/UIView.h"

enum class UIBlurEffectStyle { extraLight, light, dark, regular, prominent };

struct UIBlurEffect {
    UIBlurEffectStyle style = UIBlurEffectStyle::regular;
};

// A view whose background blurs what lies behind it; its content goes into contentView.
class UIVisualEffectView : public UIView {
    NS_RUNTIME_NAME("UIVisualEffectView")
    UIVisualEffectView() = default;
    explicit UIVisualEffectView(std::optional<UIBlurEffect> effect, const CGRect& frame = {})
        : UIView(frame), effect_(effect) {}

    const std::optional<UIBlurEffect>& effect() const { return effect_; }
    void setEffect(std::optional<UIBlurEffect> effect) { effect_ = effect; }
    const std::shared_ptr<UIView>& contentView() {
        // The content view joins the subviews on the first call, so even a plain read can change
        // the view tree. Flexible width and height let it follow later size changes.
        if (!contentView_) {
            contentView_ = UIView::make(bounds());
            contentView_->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
            addSubview(contentView_);
        }
        return contentView_;
    }

private:
    std::optional<UIBlurEffect> effect_;
    std::shared_ptr<UIView> contentView_;
};
