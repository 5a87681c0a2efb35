#pragma once

#include "Render/DrawContext.h"

class UIView;
class UILabel;
class UITextView;
class UIImageView;
class UIProgressView;
class UISwitch;
class UIVisualEffectView;
class HUDIndicatorView;
class AVPlayerView;
class VectorAnimationView;

namespace platform::render {

// What a view class draws of its own over its layer's background and under its subviews, in its bounds.
void drawViewContent(const UIView& view, const CGRect& bounds, DrawContext& context);
// Whether the view's content keeps within its rounded bounds by itself when the view clips (an image fills just
// that shape), so that no clip need be set for it.
bool clipsItsOwnContent(const UIView& view);

void drawLabel(const UILabel& label, const CGRect& bounds, DrawContext& context);
void drawTextView(const UITextView& textView, const CGRect& bounds, DrawContext& context);
void drawImageView(const UIImageView& imageView, const CGRect& bounds, DrawContext& context);
void drawProgressView(const UIProgressView& progressView, const CGRect& bounds, DrawContext& context);
void drawSwitch(const UISwitch& toggle, const CGRect& bounds, DrawContext& context);
void drawVisualEffect(const UIVisualEffectView& effectView, const CGRect& bounds, DrawContext& context);
void drawHUDIndicator(const HUDIndicatorView& indicator, const CGRect& bounds, DrawContext& context);
void drawPlayerView(const AVPlayerView& playerView, const CGRect& bounds, DrawContext& context);
void drawVectorAnimation(const VectorAnimationView& animationView, const CGRect& bounds, DrawContext& context);

}  // namespace platform::render
