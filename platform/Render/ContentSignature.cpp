/*
 * Feeds a hash key with the values a layer and its view are drawn from, so that equal keys stand
 * for equal drawing. The layer part covers the look, the content of gradient and shape layers and,
 * by recursion, the mask; the view part picks one branch by the view's class. Values that move
 * with time are read at the caller's `now`, so an animation changes the key from frame to frame.
 * The two reach functions tell how far drawing, or the blur beneath a view, extends past the
 * bounds, which a caller needs to size the area a change affects.
 */
#include "Render/ContentSignature.h"

#include <cmath>
#include <typeinfo>
#include <variant>

#include "AVKit/AVPlayerViewController.h"
#include "ProgressHUD/HUDIndicatorView.h"
#include "QuartzCore/CAGradientLayer.h"
#include "QuartzCore/CAShapeLayer.h"
#include "Render/BlurLook.h"
#include "UIKit/UIControl.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIProgressView.h"
#include "UIKit/UITextView.h"
#include "UIKit/UIVisualEffectView.h"
#include "VectorAnimation/VectorAnimationView.h"

namespace platform::render {

namespace {
void addText(KeyHasher& key, const NSAttributedString& text) {
    key.add(text.string());
    for (const auto& run : text.runs()) {
        // The range goes in with the attribute, so the same color moved to other characters gives
        // another key.
        key.add(run.range.location).add(run.range.length).add(run.key);
        std::visit(
            [&key](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // Colors and fonts are reduced to the parts that are hashed; every other attribute
                // value goes to the hasher as it is.
                if constexpr (std::is_same_v<T, UIColor>) {
                    key.add(value.cgColor());
                } else if constexpr (std::is_same_v<T, UIFont>) {
                    key.add(value.fontName()).add(value.pointSize());
                } else {
                    key.add(value);
                }
            },
            run.value);
    }
}

void addFont(KeyHasher& key, const UIFont& font) { key.add(font.fontName()).add(font.pointSize()); }
}  // namespace

void addLayerSignature(KeyHasher& key, const CALayer& layer, const Presentation& presentation, double now,
                       bool withMask) {
    // Bounds, opacity and background come from the presentation, not the layer, so the key follows
    // the values shown at this moment.
    key.add(presentation.bounds).add(presentation.opacity).add(presentation.backgroundColor);
    key.add(layer.cornerRadius()).add(layer.maskedCorners().rawValue).add(layer.masksToBounds());
    key.add(layer.borderWidth()).add(layer.borderColor());
    key.add(layer.shadowColor()).add(layer.shadowOpacity()).add(layer.shadowOffset()).add(layer.shadowRadius());
    key.add(layer.shadowPath());
    if (const auto* gradient = dynamic_cast<const CAGradientLayer*>(&layer)) {
        // Colors and locations are added one by one, so a change to a single stop is enough to
        // change the key.
        for (const auto& color : gradient->colors) key.add(color);
        for (const double location : gradient->locations) key.add(location);
        key.add(gradient->startPoint).add(gradient->endPoint);
    } else if (const auto* shape = dynamic_cast<const CAShapeLayer*>(&layer)) {
        key.add(shape->path).add(shape->fillColor).add(shape->strokeColor).add(shape->lineWidth).add(shape->lineCap);
        // The stroke ends are asked for at `now` with the layer's own value passed along, so a
        // stroke being drawn in changes the key.
        key.add(presentedNumber(*shape, "strokeStart", shape->strokeStart, now));
        key.add(presentedNumber(*shape, "strokeEnd", shape->strokeEnd, now));
    }
    if (const auto& mask = layer.mask(); mask && withMask) {
        // A mask is drawn as a layer without a view, hence the null view. Its transform to the
        // masked layer is added here because the signature itself holds no position.
        const Presentation maskPresentation = Presentation::of(*mask, nullptr, now);
        key.add(maskPresentation.toSuperlayer()).add(mask->isHidden());
        // The recursion keeps the default `withMask`, so a mask on the mask counts too.
        addLayerSignature(key, *mask, maskPresentation, now);
    }
}

void addViewSignature(KeyHasher& key, const UIView& view, double now) {
    // The class name keeps views of different classes apart even when nothing else is added, as
    // for a class that none of the branches below handles.
    key.add(std::string_view(typeid(view).name()));
    // The first matching cast wins, so a subclass of one of these classes is described by that
    // class's branch.
    if (const auto* label = dynamic_cast<const UILabel*>(&view)) {
        if (const auto text = label->attributedText()) addText(key, *text);
        addFont(key, label->font());
        key.add(label->textColor().cgColor()).add(static_cast<int>(label->textAlignment())).add(label->numberOfLines());
        // The rectangle the text is laid out in depends on more than the text, so it is added as
        // well.
        key.add(label->textDrawingRect(label->bounds()));
    } else if (const auto* textView = dynamic_cast<const UITextView*>(&view)) {
        key.add(textView->text()).add(textView->isFirstResponder()).add(textView->tintColor().cgColor());
        if (const auto font = textView->font()) addFont(key, *font);
        // Font and color are optional here and are left out of the key when unset.
        if (const auto color = textView->textColor()) key.add(color->cgColor());
        const auto inset = textView->textContainerInset();
        key.add(inset.top).add(inset.left).add(inset.bottom).add(inset.right);
    } else if (const auto* imageView = dynamic_cast<const UIImageView*>(&view)) {
        // The image counts by its address, not its pixels: another image object gives another key,
        // even for the same picture.
        key.add(static_cast<const void*>(imageView->image().get())).add(static_cast<int>(imageView->contentMode()));
    } else if (const auto* progressView = dynamic_cast<const UIProgressView*>(&view)) {
        key.add(progressView->progress()).add(progressView->tintColor().cgColor());
        if (const auto color = progressView->progressTintColor()) key.add(color->cgColor());
        if (const auto color = progressView->trackTintColor()) key.add(color->cgColor());
    } else if (const auto* toggle = dynamic_cast<const UISwitch*>(&view)) {
        key.add(toggle->isOn());
    } else if (const auto* effectView = dynamic_cast<const UIVisualEffectView*>(&view)) {
        const BlurLook look = blurLook(*effectView);
        // Only the view's own blur settings are added; changes beneath the view have to be found
        // by whoever compares the frames.
        key.add(look.radius).add(look.scale).add(look.tint);
    } else if (const auto* indicator = dynamic_cast<const HUDIndicatorView*>(&view)) {
        key.add(indicator->tintColor().cgColor());
        key.add(presentedNumber(*indicator->layer(), "progress", indicator->progress(), now));
        // The spinner's lead spoke steps twelve times a second.
        key.add(std::floor(now * 12));
    } else if (const auto* playerView = dynamic_cast<const AVPlayerView*>(&view)) {
        const auto controller = std::dynamic_pointer_cast<AVPlayerViewController>(playerView->owningViewController());
        // Without a controller, a player or a current item, only the class name stands for the
        // view.
        if (const auto player = controller ? controller->player() : nullptr; player && player->currentItem()) {
            // The playback time is part of the key, so a playing video changes it while a paused
            // one does not.
            key.add(player->currentItem()->asset()->url().path()).add(player->currentTime().seconds());
            key.add(static_cast<int>(controller->videoGravity()));
        }
    } else if (const auto* animationView = dynamic_cast<const VectorAnimationView*>(&view)) {
        if (const auto& animation = animationView->animation()) {
            // The animation's path and current frame stand for its picture, so its shapes need not
            // be hashed.
            key.add(animation->path().string()).add(animationView->currentFrame());
        }
        key.add(static_cast<int>(animationView->contentMode()));
    }
}

CGFloat reachBeyondBounds(const CALayer& layer) {
    CGFloat reach = layer.borderWidth();
    if (layer.shadowOpacity() > 0 && layer.shadowColor()) {
        // A Gaussian has all but faded out at three standard deviations; one point more covers
        // rounding. A shadow radius of 4 with an offset of (0, 2) reaches 12 + 1 + 2 = 15 points.
        // The larger offset is used on every side, which may overstate the reach but never
        // understates it.
        reach = std::max(reach, 3 * layer.shadowRadius() + 1 +
                                    std::max(std::abs(layer.shadowOffset().width),
                                             std::abs(layer.shadowOffset().height)));
    }
    return reach;
}

std::optional<CGFloat> backdropReach(const UIView& view) {
    const auto* effectView = dynamic_cast<const UIVisualEffectView*>(&view);
    if (!effectView) return std::nullopt;
    const double radius = blurLook(*effectView).radius;
    // An effect view with no blur radius needs nothing from beneath it, so it counts as an
    // ordinary view.
    if (radius <= 0) return std::nullopt;
    return 3 * radius + 1;
}

}  // namespace platform::render
