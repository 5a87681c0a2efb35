/*
 * Shows two stacked views and uncovers the upper one through a rectangular mask. Every change of
 * position goes through moveSlider, which rebuilds the mask, moves the handle and then tells the
 * listener; a drag reaches it through gestureHandler, and a layout through setupViews. The current
 * direction decides which axis counts and which side of the handle is uncovered. The optional bar
 * is a separate subview tied to the handle by constraints.
 */
#include "Common/Views/SlidableImage/SlidableImage.h"

#include "Common/Views/SlidableImage/ArrowsView.h"
#include "Core/FatalError.h"
#include "QuartzCore/CAShapeLayer.h"
#include "UIKit/UIBezierPath.h"
#include "UIKit/UIImageView.h"

namespace {
constexpr CGFloat sliderCircleSize = 50;
// The handle rests near the bottom edge: its top this far above it.
constexpr CGFloat sliderCircleTopFromBottom = 96;
constexpr CGFloat verticalLineWidth = 2;

std::shared_ptr<UIImageView> makeFillingImageView(const CGRect& frame, std::shared_ptr<UIImage> image) {
    auto view = UIImageView::make(frame);
    view->setImage(std::move(image));
    view->setContentMode(UIViewContentMode::scaleAspectFill);
    return view;
}
}  // namespace

std::shared_ptr<SlidableImage> SlidableImage::make(const CGRect& frame, std::shared_ptr<UIImage> firstImage,
                                                  std::shared_ptr<UIImage> secondImage,
                                                  std::shared_ptr<UIImage> sliderImage) {
    // The image views fill the comparer, whatever its place in its superview.
    const CGRect filling{{0, 0}, frame.size};
    return make(frame,
                {makeFillingImageView(filling, std::move(firstImage)),
                 makeFillingImageView(filling, std::move(secondImage))},
                std::move(sliderImage));
}

std::shared_ptr<SlidableImage> SlidableImage::make(const CGRect& frame, Views views,
                                                  std::shared_ptr<UIImage> sliderImage) {
    auto comparer = std::make_shared<SlidableImage>(Key(), frame, std::move(views), std::move(sliderImage));
    // Runs once a shared_ptr owns the comparer. The listener is still unset, so this first move to
    // the middle is reported to nobody.
    comparer->setupViews();
    // Where a person points to drag.
    comparer->sliderCircle_->setAccessibilityIdentifier("sliderCircle");
    // Only the handle can be dragged.
    comparer->sliderCircle_->addGestureRecognizer(std::make_shared<UIPanGestureRecognizer>(
        [weak = comparer->weakAs<SlidableImage>()](UIGestureRecognizer& recognizer) {
            // The comparer owns the handle, which holds the recognizer and this closure; a strong
            // pointer here would close the circle and keep the comparer alive for good.
            if (const auto self = weak.lock()) self->gestureHandler(recognizer);
        }));
    return comparer;
}

// The constructor is public because make_shared calls it, but Key is private, so outside callers
// have to go through make, which also does the layout.
SlidableImage::SlidableImage(Key, const CGRect& frame, Views views, std::shared_ptr<UIImage> sliderImage)
    : UIView(frame),
      views_(std::move(views)),
      sliderCircle_(makeSliderCircle(sliderImage)),
      verticalLine_(UIView::make()) {}

SlidableImage::SlidableImage() { fatalError("init(coder:) has not been implemented"); }

std::shared_ptr<UIView> SlidableImage::makeSliderCircle(const std::shared_ptr<UIImage>& image) {
    const CGRect frame{0, 0, sliderCircleSize, sliderCircleSize};
    if (!image) return std::make_shared<ArrowsView>(frame);
    auto circle = UIView::make(frame);
    circle->layer()->setCornerRadius(sliderCircleSize / 2);
    // A handle image larger than the 50-point circle is shown whole.
    circle->setClipsToBounds(false);
    // The image carries the round look itself.
    auto imageView = std::make_shared<UIImageView>(image);
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    imageView->setCenter(circle->bounds().center());
    circle->addSubview(imageView);
    return circle;
}

bool SlidableImage::movesHorizontally() const {
    return slideDirection_ == Direction::left || slideDirection_ == Direction::right;
}

void SlidableImage::setSlideDirection(Direction direction) {
    slideDirection_ = direction;
    // Both views are taken out and put back by setupViews, which rebuilds the stacking order. A
    // listener that is already set hears of the return to the middle.
    views_.first->removeFromSuperview();
    views_.second->removeFromSuperview();
    setupViews();
}

void SlidableImage::setupViews() {
    setClipsToBounds(true);
    // The middle of the comparer's own bounds, so that the handle starts centred wherever the comparer is placed.
    const CGPoint middle = bounds().center();
    sliderCircle_->setCenter(middle);
    CGRect circleFrame = sliderCircle_->frame();
    // With a height of 400 the handle's top is 304 and its centre 329. Horizontal moves keep this
    // height; for top and bottom the moveSlider call below replaces it.
    circleFrame.origin.y = bounds().height() - sliderCircleTopFromBottom;
    sliderCircle_->setFrame(circleFrame);
    verticalLine_->setBackgroundColor(UIColor::white());
    // Only the size is set here. The horizontal place comes from moveSlider, and vertical moves
    // leave it as it was.
    verticalLine_->setFrame({verticalLine_->frame().origin, {verticalLineWidth, bounds().height()}});
    moveSlider(movesHorizontally() ? middle.x : middle.y);
    // The order is the stacking order: the second view over the first, then the line, and the
    // handle on top where it can be touched.
    addSubview(views_.first);
    addSubview(views_.second);
    addSubview(verticalLine_);
    addSubview(sliderCircle_);
}

// The position is not limited to the bounds here; gestureHandler does that for drags, and direct
// callers must pass a sensible value.
void SlidableImage::moveSlider(CGFloat position) {
    const CGRect b = bounds();
    CGRect visible;
    switch (slideDirection_) {
        // The rectangle keeps the full width and so runs past the right edge: at 120 of 300 it
        // spans 120 to 420. The second view ends at 300, so the excess shows nothing. The top case
        // does the same downwards.
        case Direction::left: visible = {position, b.minY(), b.width(), b.height()}; break;
        case Direction::right: visible = {b.minX(), b.minY(), position, b.height()}; break;
        case Direction::top: visible = {b.minX(), position, b.width(), b.height()}; break;
        case Direction::bottom: visible = {b.minX(), b.minY(), b.width(), position}; break;
    }
    auto mask = CAShapeLayer::make();
    mask->path = UIBezierPath::rect(visible).cgPath();
    views_.second->layer()->setMask(std::move(mask));
    if (movesHorizontally()) {
        sliderCircle_->setCenter({position, sliderCircle_->center().y});
        verticalLine_->setCenter({position, verticalLine_->center().y});
    } else {
        sliderCircle_->setCenter({sliderCircle_->center().x, position});
    }
    // Comes last, so the listener finds the mask and the handle already in their new place.
    if (didMoveSlider) didMoveSlider(position);
}

void SlidableImage::gestureHandler(UIGestureRecognizer& recognizer) {
    // Measured in the first view, which stays still; the handle's own coordinates would shift
    // under the finger with each move.
    const CGPoint location = recognizer.location(views_.first);
    const CGRect b = bounds();
    if (movesHorizontally()) {
        // A touch outside is ignored, not clamped: going from 280 to 320 in a width of 300 leaves
        // the handle at 280.
        if (location.x >= b.minX() && location.x <= b.maxX()) moveSlider(location.x);
    } else if (location.y >= b.minY() && location.y <= b.maxY()) {
        moveSlider(location.y);
    }
}

void SlidableImage::addSliderBorder(const UIColor& color, CGFloat width) {
    removeSliderBorder();
    auto border = UIView::make();
    border->setBackgroundColor(color);
    // The bar must be in the comparer before its constraints are activated, since they need a
    // common ancestor.
    addSubview(border);
    constrainSliderBorder(border, width);
    // The bar was added last and would cover the handle.
    bringSubviewToFront(sliderCircle_);
    sliderBorderView_ = std::move(border);
}

void SlidableImage::constrainSliderBorder(const std::shared_ptr<UIView>& border, CGFloat width) {
    // Otherwise the bar's empty frame would be turned into constraints that conflict with the ones
    // below.
    border->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({border->centerXAnchor().constraintEqualTo(sliderCircle_->centerXAnchor()),
                                  border->centerYAnchor().constraintEqualTo(sliderCircle_->centerYAnchor()),
                                  border->heightAnchor().constraintEqualTo(heightAnchor()),
                                  border->widthAnchor().constraintEqualToConstant(width)});
}

void SlidableImage::removeSliderBorder() {
    // Calling this without a bar does nothing, which lets addSliderBorder call it first each time.
    if (sliderBorderView_) sliderBorderView_->removeFromSuperview();
    sliderBorderView_.reset();
}
