/*
 * Picks the drawing function for a view by its runtime class and hands it the same bounds and
 * context. The casts are tried in order and the first match draws alone; a view that matches none
 * draws nothing here. Since a cast also accepts subclasses, a class derived from another one in
 * the chain has to be tested before its base.
 */
#include "Render/ViewContent.h"

#include "AVKit/AVPlayerViewController.h"
#include "ProgressHUD/HUDIndicatorView.h"
#include "UIKit/UIControl.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIProgressView.h"
#include "UIKit/UITextView.h"
#include "UIKit/UIVisualEffectView.h"
#include "VectorAnimation/VectorAnimationView.h"

namespace platform::render {

void drawViewContent(const UIView& view, const CGRect& bounds, DrawContext& context) {
    if (const auto* label = dynamic_cast<const UILabel*>(&view)) {
        drawLabel(*label, bounds, context);
    } else if (const auto* textView = dynamic_cast<const UITextView*>(&view)) {
        drawTextView(*textView, bounds, context);
    } else if (const auto* imageView = dynamic_cast<const UIImageView*>(&view)) {
        drawImageView(*imageView, bounds, context);
    } else if (const auto* progressView = dynamic_cast<const UIProgressView*>(&view)) {
        drawProgressView(*progressView, bounds, context);
    } else if (const auto* toggle = dynamic_cast<const UISwitch*>(&view)) {
        drawSwitch(*toggle, bounds, context);
    } else if (const auto* effectView = dynamic_cast<const UIVisualEffectView*>(&view)) {
        drawVisualEffect(*effectView, bounds, context);
    } else if (const auto* indicator = dynamic_cast<const HUDIndicatorView*>(&view)) {
        drawHUDIndicator(*indicator, bounds, context);
    } else if (const auto* playerView = dynamic_cast<const AVPlayerView*>(&view)) {
        drawPlayerView(*playerView, bounds, context);
    } else if (const auto* animationView = dynamic_cast<const VectorAnimationView*>(&view)) {
        drawVectorAnimation(*animationView, bounds, context);
    }
}

// Subclasses of UIImageView answer true as well, so their drawing must also keep within the
// rounded bounds by itself.
bool clipsItsOwnContent(const UIView& view) { return dynamic_cast<const UIImageView*>(&view) != nullptr; }

}  // namespace platform::render
