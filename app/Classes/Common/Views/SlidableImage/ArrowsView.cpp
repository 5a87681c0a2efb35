/*
 * Draws the handle as a shape sublayer, not into the view's context, so each draw first removes
 * the previous disc; without that, discs and their halos would pile up.
 */
#include "Common/Views/SlidableImage/ArrowsView.h"

#include "UIKit/UIBezierPath.h"

ArrowsView::ArrowsView(const CGRect& frame) : UIView(frame) { setBackgroundColor(UIColor::clear()); }

void ArrowsView::draw(CGRect rect) {
    if (disc_) disc_->removeFromSuperlayer();
    disc_ = CAShapeLayer::make();
    disc_->path = UIBezierPath::ovalIn(rect).cgPath();
    disc_->fillColor = UIColor::lightGray().cgColor();
    disc_->setShadowColor(UIColor::darkGray().cgColor());
    disc_->setShadowOpacity(1);
    disc_->setShadowOffset({0, 0});
    disc_->setShadowRadius(10);
    layer()->addSublayer(disc_);
}
