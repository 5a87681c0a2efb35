/*
 * Tests the comparer by its visible results: the mask's rectangle, the handle's and line's places,
 * the order of subviews and the positions reported to the listener. The recording fixture attaches
 * its listener only after construction, so its list starts empty. Moves are driven at three
 * levels: direct calls, touches delivered to the pan recognizer, and a simulated finger in a
 * window. Most numbers come from a 300 x 400 comparer, whose middle is {150, 200} and whose handle
 * rests at a height of 329.
 */
#include <gtest/gtest.h>

#include "Automation/AutomationDriver.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/SlidableImage/ArrowsView.h"
#include "Common/Views/SlidableImage/SlidableImage.h"
#include "QuartzCore/CAShapeLayer.h"
#include "Resources/R.h"
#include "TestSupport/ManualClockScope.h"
#include "UIKit/InterfaceBuilder.h"

namespace {
using Direction = SlidableImage::Direction;

// The rectangle of the second view that its mask lets through.
CGRect revealed(const SlidableImage& comparer) {
    const auto mask = std::dynamic_pointer_cast<CAShapeLayer>(comparer.views().second->layer()->mask());
    // A missing mask gives an empty rectangle, so a comparison with a real area fails instead of
    // crashing.
    if (!mask || !mask->path) return {};
    return mask->path->boundingBox();
}

// A 300 x 400 comparer whose moves are recorded.
struct Comparer {
    std::vector<CGFloat> moves;
    std::shared_ptr<SlidableImage> view;

    explicit Comparer(CGRect frame = {0, 0, 300, 400}, std::shared_ptr<UIImage> sliderImage = nullptr)
        : view(SlidableImage::make(frame, UIImage::make(), UIImage::make(), std::move(sliderImage))) {
        // The closure keeps the address of this object, so a Comparer must stay where it was made
        // and outlive any move of its view.
        view->didMoveSlider = [this](CGFloat position) { moves.push_back(position); };
    }
};
}  // namespace

TEST(SlidableImage, startsWithTheHandleInTheMiddleNearTheBottomAndTheSecondImageRevealedUpToIt) {
    // Placed away from its superview's origin: the comparer still lays out in its own coordinates.
    const Comparer comparer({20, 100, 300, 400});
    const auto& view = *comparer.view;
    EXPECT_TRUE(comparer.moves.empty());  // nobody listens during construction
    EXPECT_TRUE(view.clipsToBounds());
    // Back to front: the lower image, the upper one, the line and then the handle.
    EXPECT_EQ(view.subviews(), (std::vector<std::shared_ptr<UIView>>{view.views().first, view.views().second,
                                                                      view.verticalLine(), view.sliderCircle()}));
    for (const auto& image : {view.views().first, view.views().second}) {
        EXPECT_EQ(image->frame(), (CGRect{0, 0, 300, 400}));
        EXPECT_EQ(image->contentMode(), UIViewContentMode::scaleAspectFill);
    }
    // 150 - 25 gives the left edge 125, and 400 - 96 gives the top 304. Using the frame's centre
    // instead of the bounds' would shift it by the 20-point offset.
    EXPECT_EQ(view.sliderCircle()->frame(), (CGRect{125, 304, 50, 50}));
    // The line is 2 points wide and centred on 150, hence 149.
    EXPECT_EQ(view.verticalLine()->frame(), (CGRect{149, 0, 2, 400}));
    EXPECT_EQ(view.verticalLine()->backgroundColor(), UIColor::white());
    EXPECT_EQ(revealed(view), (CGRect{0, 0, 150, 400}));
    EXPECT_EQ(view.sliderCircle()->gestureRecognizers().size(), 1u);
    EXPECT_TRUE(view.gestureRecognizers().empty());  // only the handle can be dragged
}

TEST(SlidableImage, eachDirectionRevealsTheSecondImageFromItsEdgeAndMovesTheHandleAlongItsAxis) {
    struct Case {
        Direction direction;
        CGFloat position;
        CGRect revealed;
        CGPoint handleCenter;
        CGFloat lineCenterX;
    };
    // The left and top rectangles keep the full size from the position on, so they reach past the
    // comparer's edge. The handle's height 329 is its top 304 plus half its size.
    const Case cases[] = {
        {Direction::right, 120, {0, 0, 120, 400}, {120, 329}, 120},
        {Direction::right, 0, {0, 0, 0, 400}, {0, 329}, 0},  // the second image fully hidden
        {Direction::right, 300, {0, 0, 300, 400}, {300, 329}, 300},  // fully shown
        {Direction::left, 120, {120, 0, 300, 400}, {120, 329}, 120},
        {Direction::left, 0, {0, 0, 300, 400}, {0, 329}, 0},
        // Vertical moves leave the dividing line where the layout left it.
        {Direction::top, 50, {0, 50, 300, 400}, {150, 50}, 150},
        {Direction::bottom, 50, {0, 0, 300, 50}, {150, 50}, 150},
        {Direction::bottom, 400, {0, 0, 300, 400}, {150, 400}, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << int(c.direction) << ", position " << c.position);
        Comparer comparer;
        auto& view = *comparer.view;
        view.setSlideDirection(c.direction);
        const bool horizontal = c.direction == Direction::left || c.direction == Direction::right;
        // Setting a direction lays out again even when it is the current one, as with right here,
        // and reports exactly one move: 300 / 2 or 400 / 2.
        EXPECT_EQ(comparer.moves, (std::vector<CGFloat>{horizontal ? 150.0 : 200.0}));  // back to the middle
        view.moveSlider(c.position);
        EXPECT_EQ(revealed(view), c.revealed);
        EXPECT_EQ(view.sliderCircle()->center(), c.handleCenter);
        EXPECT_EQ(view.verticalLine()->center().x, c.lineCenterX);
        EXPECT_EQ(comparer.moves.back(), c.position);
        // After the views were taken out and added again the handle must still be on top, with no
        // subview doubled.
        EXPECT_EQ(view.subviews().back(), view.sliderCircle());
        EXPECT_EQ(view.subviews().size(), 4u);
    }
}

TEST(SlidableImage, aPanFollowsTheTouchOnlyWhileItIsInsideTheBoundsEdgesIncluded) {
    struct Case {
        Direction direction;
        std::vector<CGFloat> touches;  // began, changed..., ended
        std::vector<CGFloat> moves;
    };
    // The limits are 300 across and 400 down. Touches at 0, 300 and 400 count, while -0.5, 300.5
    // and 401 are dropped without a report.
    const Case cases[] = {
        // Wandering out leaves the handle at its last inside position; coming back resumes.
        {Direction::right, {150, 320, 301, 280, -1}, {150, 280}},
        {Direction::right, {10, 0, -0.5, 300, 300.5}, {10, 0, 300}},
        {Direction::bottom, {200, 401, 400, 0, -3}, {200, 400, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << int(c.direction));
        Comparer comparer;
        auto& view = *comparer.view;
        view.setSlideDirection(c.direction);
        // Drops the move to the middle that setSlideDirection has just reported, leaving only
        // those of the pan.
        comparer.moves.clear();
        const bool horizontal = c.direction == Direction::right;
        const auto& pan = view.sliderCircle()->gestureRecognizers().front();
        for (std::size_t index = 0; index < c.touches.size(); ++index) {
            // The first touch begins the pan and the last ends it. Both go through the same bounds
            // check, so an outside last touch moves nothing.
            const auto state = index == 0                       ? UIGestureRecognizerState::began
                               : index + 1 == c.touches.size() ? UIGestureRecognizerState::ended
                                                                : UIGestureRecognizerState::changed;
            const CGFloat touch = c.touches[index];
            // The other coordinate stays at 10, inside the bounds, so only the one along the axis
            // decides.
            pan->deliver(state, horizontal ? CGPoint{touch, 10} : CGPoint{10, touch});
        }
        EXPECT_EQ(comparer.moves, c.moves);
        // The handle rests at the last accepted touch, not at the last one delivered.
        const CGPoint center = view.sliderCircle()->center();
        EXPECT_EQ(horizontal ? center.x : center.y, c.moves.back());
    }
}

TEST(SlidableImage, theHandleIsTheGivenImageInARoundViewOrElseAGreyDisc) {
    const auto image = R::image::enhanceSlider();
    ASSERT_TRUE(image);
    const Comparer withImage({0, 0, 300, 400}, image);
    const auto& circle = withImage.view->sliderCircle();
    // Half of the 50-point size, which makes the view a circle.
    EXPECT_EQ(circle->layer()->cornerRadius(), 25);
    EXPECT_FALSE(circle->clipsToBounds());
    ASSERT_EQ(circle->subviews().size(), 1u);
    const auto imageView = std::dynamic_pointer_cast<UIImageView>(circle->subviews().front());
    ASSERT_TRUE(imageView);
    EXPECT_EQ(imageView->image(), image);
    EXPECT_EQ(imageView->contentMode(), UIViewContentMode::scaleAspectFill);
    EXPECT_EQ(imageView->center(), (CGPoint{25, 25}));

    // The Comparer is a temporary, but the cast result shares ownership of the handle and keeps it
    // alive for the checks below.
    const auto disc = std::dynamic_pointer_cast<ArrowsView>(Comparer().view->sliderCircle());
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc->backgroundColor(), UIColor::clear());
    disc->draw(disc->bounds());
    disc->draw(disc->bounds());  // a redraw replaces the disc
    ASSERT_EQ(disc->layer()->sublayers().size(), 1u);
    const auto shape = std::dynamic_pointer_cast<CAShapeLayer>(disc->layer()->sublayers().front());
    ASSERT_TRUE(shape && shape->path);
    EXPECT_EQ(shape->path->boundingBox(), (CGRect{0, 0, 50, 50}));
    EXPECT_EQ(shape->fillColor, UIColor::lightGray().cgColor());
    EXPECT_EQ(shape->shadowColor(), UIColor::darkGray().cgColor());
    EXPECT_EQ(shape->shadowOpacity(), 1);
    EXPECT_EQ(shape->shadowOffset(), (CGSize{0, 0}));
    EXPECT_EQ(shape->shadowRadius(), 10);
}

TEST(SlidableImage, aBorderBarStandsBehindTheHandleAsTallAsTheComparerOneAtATime) {
    const Comparer comparer;
    auto& view = *comparer.view;
    view.addSliderBorder(colorWithHex("DC87F0"), 4);
    // The second bar replaces the first: the checks find width 6 and five subviews, not six.
    view.addSliderBorder(colorWithHex("DC87F0"), 6);
    // Constraints give the bar its frame only in a layout pass.
    view.layoutIfNeeded();
    const auto border = view.sliderBorderView();
    ASSERT_TRUE(border);
    EXPECT_EQ(border->backgroundColor(), colorWithHex("DC87F0"));
    // Centred on the handle at {150, 329}: 150 - 3 is 147 and 329 - 200 is 129.
    EXPECT_EQ(border->frame(), (CGRect{147, 129, 6, 400}));
    EXPECT_EQ(view.subviews().size(), 5u);
    EXPECT_EQ(view.subviews().back(), view.sliderCircle());
    view.removeSliderBorder();
    // The local pointer still holds the bar, so its missing superview shows that it was really
    // taken out and not merely forgotten.
    EXPECT_FALSE(border->superview());
    EXPECT_EQ(view.subviews().size(), 4u);
}

TEST(SlidableImageDeathTest, anInterfaceFileCannotMakeIt) {
    EXPECT_DEATH(platform::InterfaceBuilder().make<SlidableImage>(), "init\\(coder:\\) has not been implemented");
}

TEST(SlidableImage, aFingerDragsTheHandleInAWindowAndItStopsAtBothEnds) {
    // Set up before the window and the driver, so that the timed drags run on the manual clock.
    const test_support::ManualClockScope clock;
    const auto window = std::make_shared<UIWindow>();
    const auto screen = std::make_shared<UIViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    Comparer comparer({20, 100, 300, 400});
    comparer.view->setAccessibilityIdentifier("comparer");
    screen->view()->addSubview(comparer.view);
    platform::AutomationDriver driver;

    // Points are in the comparer's coordinates, starting at the handle's centre. Four steps over
    // 200 points are 50 each; the last, 350, is beyond 300 and is ignored.
    driver.drag("comparer", {150, 329}, {350, 329}, 0.3, 4);  // past the right end
    EXPECT_EQ(comparer.moves, (std::vector<CGFloat>{150, 200, 250, 300}));
    EXPECT_EQ(revealed(*comparer.view), (CGRect{0, 0, 300, 400}));

    comparer.moves.clear();
    // Starts at 296, within the handle now centred on 300 and still inside the comparer, which
    // clips the handle's outer half.
    driver.drag("comparer", {296, 329}, {-4, 329}, 0.3, 4);  // then past the left end
    // Steps of 75 lead to 71 and then -4, which is refused, so the handle stops at 71 and not at
    // the edge itself.
    EXPECT_EQ(comparer.moves, (std::vector<CGFloat>{296, 221, 146, 71}));
    EXPECT_EQ(revealed(*comparer.view), (CGRect{0, 0, 71, 400}));
    EXPECT_EQ(comparer.view->sliderCircle()->center().x, 71);

    // The grey disc was drawn once the comparer was on screen.
    EXPECT_EQ(comparer.view->sliderCircle()->layer()->sublayers().size(), 1u);
}
