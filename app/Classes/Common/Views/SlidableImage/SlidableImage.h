#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIView.h"

// A before/after comparer: two views of the same size on top of each other, and a round handle the user drags across
// them. The second view (above) shows on one side of the handle, the first on the other. Made only in code.
class SlidableImage final : public UIView {
    struct Key {
        explicit Key() = default;
    };

public:
    NS_RUNTIME_NAME("Orvelle.SlidableImage")
    // The edge from which the second view is revealed; left and right move the handle along x, top and bottom along y.
    enum class Direction : std::uint8_t { left, right, top, bottom };
    using Views = std::pair<std::shared_ptr<UIView>, std::shared_ptr<UIView>>;

    // Two image views of the frame's size, each filling itself with its image. Without a handle image the handle is
    // an ArrowsView.
    static std::shared_ptr<SlidableImage> make(const CGRect& frame, std::shared_ptr<UIImage> firstImage,
                                               std::shared_ptr<UIImage> secondImage,
                                               std::shared_ptr<UIImage> sliderImage);
    // The first view lies below, the second above it and is the one revealed.
    static std::shared_ptr<SlidableImage> make(const CGRect& frame, Views views, std::shared_ptr<UIImage> sliderImage);
    SlidableImage(Key, const CGRect& frame, Views views, std::shared_ptr<UIImage> sliderImage);
    // What an interface file makes its views with: the comparer is made only in code, so this stops the app.
    SlidableImage();

    const Views& views() const { return views_; }
    const std::shared_ptr<UIView>& sliderCircle() const { return sliderCircle_; }
    const std::shared_ptr<UIView>& verticalLine() const { return verticalLine_; }
    const std::shared_ptr<UIView>& sliderBorderView() const { return sliderBorderView_; }

    Direction slideDirection() const { return slideDirection_; }
    // Lays the comparer out again for the new direction, the handle back in the middle.
    void setSlideDirection(Direction direction);

    // Called after every move of the handle with its position.
    std::function<void(CGFloat)> didMoveSlider;

    // Moves the handle to a position on the direction's axis, in the comparer's coordinates, and reveals the second
    // view up to it.
    void moveSlider(CGFloat position);
    // The handle's pan: follows the touch while it stays within the bounds, both edges included.
    void gestureHandler(UIGestureRecognizer& recognizer);

    // A bar of the colour behind the handle, as tall as the comparer; one at a time.
    void addSliderBorder(const UIColor& color, CGFloat width);
    void removeSliderBorder();

    // The handle: a 50-point round view showing the image, or an ArrowsView without one.
    static std::shared_ptr<UIView> makeSliderCircle(const std::shared_ptr<UIImage>& image);

private:
    void setupViews();
    bool movesHorizontally() const;
    void constrainSliderBorder(const std::shared_ptr<UIView>& border, CGFloat width);

    Views views_;
    std::shared_ptr<UIView> sliderCircle_;
    std::shared_ptr<UIView> verticalLine_;
    Direction slideDirection_ = Direction::right;
    std::shared_ptr<UIView> sliderBorderView_;
};
