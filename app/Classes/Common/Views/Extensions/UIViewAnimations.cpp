/*
 * Each call builds a Core Animation object and hands it to the view's layer, keeping nothing here.
 * The two animations are stored under the keys "fade" and "shake", by which they can be looked up
 * on the layer.
 */
#include "Common/Views/Extensions/UIViewAnimations.h"

#include "QuartzCore/CAShapeLayer.h"
#include "UIKit/UIBezierPath.h"

void addFadeTransition(UIView& view, double duration) {
    const auto fade = CATransition::make();
    fade->type = kCATransitionFade;
    fade->timingFunction = CAMediaTimingFunction::named(CAMediaTimingFunctionName::easeInEaseOut);
    fade->duration = duration;
    view.layer()->addAnimation(*fade, kCATransitionFade);
}

void shake(UIView& view, double duration) {
    const auto animation = CAKeyframeAnimation::animationWithKeyPath("transform.translation.x");
    animation->timingFunction = CAMediaTimingFunction::named(CAMediaTimingFunctionName::linear);
    animation->values = {-10.0, 10.0, -5.0};
    animation->duration = duration / static_cast<double>(animation->values.size());
    view.layer()->addAnimation(*animation, "shake");
}

void roundCorners(UIView& view, UIRectCorner corners, CGFloat radius) {
    const auto path = UIBezierPath::roundedRect(view.bounds(), corners, CGSize{radius, radius});
    // A new shape layer takes the place of any earlier mask, so repeated calls do not stack masks.
    const auto mask = CAShapeLayer::make();
    mask->path = path.cgPath();
    view.layer()->setMask(mask);
}
