/*
 * Builds small layer trees on a white stage, renders them to a bitmap and checks single pixels
 * against colours worked out by hand. A test hangs views on the stage with `add` or sublayers on
 * the stage's own layer, sets their properties, and only then calls `shot`, since a bitmap holds
 * the tree as it was when rendered. Samples sit on both sides of an edge, so a shape that is too
 * large fails as well as one that is too small. Each test gets a fresh stage from its fixture, but
 * a test that loops over cases must reset the stage itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>
#include <numbers>

#include "QuartzCore/CAGradientLayer.h"
#include "QuartzCore/CAShapeLayer.h"
#include "Render/Screenshot.h"
#include "Render/tests/PixelProbe.h"
#include "UIKit/UIBezierPath.h"
#include "UIKit/UIView.h"

namespace platform {
namespace {

using namespace render_test;

// A white 100 x 100 stage rendered at scale 1, so pixels are points.
class LayerDrawingTests : public ::testing::Test {
protected:
    // Not const, because the shadow test swaps in a new stage for each of its passes.
    std::shared_ptr<UIView> stage = [] {
        auto view = UIView::make({0, 0, 100, 100});
        view->setBackgroundColor(UIColor::white());
        return view;
    }();

    std::shared_ptr<UIView> add(const CGRect& frame, const UIColor& color) {
        auto view = UIView::make(frame);
        view->setBackgroundColor(color);
        stage->addSubview(view);
        return view;
    }
    Bitmap shot() const { return renderView(*stage, 1); }
};

TEST_F(LayerDrawingTests, aRoundedCornerLeavesItsOutsideAndFillsItsInside) {
    // The corner's arc has its centre at (30, 30) and radius 20. Pixel (12, 12) lies about 24.7
    // from that centre and stays white; (20, 20) lies about 13.4 from it and is red.
    add({10, 10, 80, 80}, UIColor::red())->layer()->setCornerRadius(20);
    const Bitmap bitmap = shot();
    EXPECT_EQ(bitmap.width, 100);
    EXPECT_TRUE(hasColor(bitmap, 5, 5, white));    // outside the view
    EXPECT_TRUE(hasColor(bitmap, 12, 12, white));  // inside the bounds, outside the corner's arc
    EXPECT_TRUE(hasColor(bitmap, 20, 20, red));    // inside the arc
    EXPECT_TRUE(hasColor(bitmap, 50, 11, red));    // along the straight top edge
}

TEST_F(LayerDrawingTests, opacityBlendsHiddenDrawsNothingAndTransformsMove) {
    // Black at half opacity over white gives 0.5 x 0 + 0.5 x 1 = 0.5 in each colour, while alpha
    // stays 1 because the stage is opaque.
    add({0, 0, 50, 50}, UIColor::black())->setAlpha(0.5);
    add({50, 0, 50, 50}, UIColor::black())->setHidden(true);
    const auto moved = add({0, 50, 20, 20}, UIColor::blue());
    // The square moves from (0, 50)-(20, 70) to (60, 60)-(80, 80), so its old place must be white
    // and its new centre blue.
    moved->setTransform(CGAffineTransform::makeTranslation(60, 10));
    const Bitmap bitmap = shot();
    EXPECT_TRUE(hasColor(bitmap, 25, 25, {0.5, 0.5, 0.5, 1}, 0.01));
    EXPECT_TRUE(hasColor(bitmap, 75, 25, white));
    EXPECT_TRUE(hasColor(bitmap, 10, 60, white));
    EXPECT_TRUE(hasColor(bitmap, 70, 70, blue));
}

TEST_F(LayerDrawingTests, aClippingViewCutsItsSubviewsAtItsRoundedBoundsAndTheBorderLiesInside) {
    // The parent is clear, so the stage's white shows wherever neither child nor border draws.
    const auto parent = add({20, 20, 60, 60}, UIColor::clear());
    parent->setClipsToBounds(true);
    parent->layer()->setCornerRadius(10);
    parent->layer()->setBorderWidth(4);
    parent->layer()->setBorderColor(CGColor{0, 0, 1, 1});
    // The frame is in the parent's coordinates: on the stage the child spans x from 0 to 120 and y
    // from 40 to 60, past the parent's 20 to 80 on both sides.
    const auto child = UIView::make({-20, 20, 120, 20});
    child->setBackgroundColor(UIColor::red());
    parent->addSubview(child);
    const Bitmap bitmap = shot();
    EXPECT_TRUE(hasColor(bitmap, 10, 50, white));  // the child beyond the parent is cut
    EXPECT_TRUE(hasColor(bitmap, 50, 50, red));
    // The border takes x from 20 to 24, where the child would otherwise be red.
    EXPECT_TRUE(hasColor(bitmap, 21, 50, blue));  // the border covers the child
    EXPECT_TRUE(hasColor(bitmap, 50, 30, white));
    EXPECT_TRUE(hasColor(bitmap, 21, 21, white));  // the rounded corner
}

// A straight edge's shadow falls off as the Gaussian's tail: half at the edge, 16% one radius out, 2% two out.
TEST_F(LayerDrawingTests, aShadowFallsOffAsAGaussianAndFollowsItsOffset) {
    constexpr double radius = 6;
    for (const bool fromContent : {false, true}) {
        SCOPED_TRACE(fromContent ? "shape of the content" : "shape of the opaque background");
        // A new stage for each pass keeps the first caster and its shadow out of the second
        // picture.
        stage = UIView::make({0, 0, 100, 100});
        stage->setBackgroundColor(UIColor::white());
        const auto caster = add({20, 30, 60, 40}, fromContent ? UIColor::clear() : UIColor::white());
        if (fromContent) {
            const auto content = UIView::make(caster->bounds());
            // Just short of opaque, and the caster itself is clear, so the shadow has to come from
            // what the subview draws. The tiny loss of alpha is far below the tolerances.
            content->setBackgroundColor(UIColor(1, 1, 1, 0.999));
            caster->addSubview(content);
        }
        caster->layer()->setShadowOpacity(1);
        caster->layer()->setShadowRadius(radius);
        caster->layer()->setShadowOffset({0, 10});
        const Bitmap bitmap = shot();
        // The shadow is black on white, so what is missing from red is the shadow's strength.
        const auto darkness = [&](int y) { return 1 - pixel(bitmap, 50, y).red; };
        // The bottom edge is at 70; the shadow's edge at 80.
        EXPECT_NEAR(darkness(80), 0.5, 0.06);
        // Probes rows 86 and 92, one and two radii beyond the shadow's edge. A pixel is sampled
        // half a point past its row number, which the tolerances absorb.
        EXPECT_NEAR(darkness(80 + static_cast<int>(radius)), 0.16, 0.04);
        EXPECT_NEAR(darkness(80 + 2 * static_cast<int>(radius)), 0.023, 0.02);
        // One radius inside the shadow's edge, 1 - 0.16 = 0.84, and still below the caster, which
        // would hide it.
        EXPECT_NEAR(darkness(74), 0.84, 0.06);
        EXPECT_TRUE(hasColor(bitmap, 50, 50, white, 0.01));  // the caster covers its own shadow
        // The shadow's top edge is at 40, more than two radii below this row. Without the offset
        // it would be at 30, and the row would be about 0.2 dark.
        EXPECT_LT(darkness(25), 0.03);                        // the shadow moved down
    }
}

TEST_F(LayerDrawingTests, aShadowPathGivesTheShadowItsShape) {
    // A clear caster has nothing to cast a shadow with and nothing to hide one, so whatever is
    // dark comes from the path.
    const auto caster = add({30, 30, 40, 40}, UIColor::clear());
    CGPath path;
    // In the caster's coordinates: on the stage the path covers x from 30 to 40. The sample at 55
    // is within the caster but outside the path.
    path.addRect({0, 0, 10, 40});
    caster->layer()->setShadowPath(path);
    caster->layer()->setShadowOpacity(1);
    caster->layer()->setShadowRadius(0.1);
    caster->layer()->setShadowOffset({0, 0});
    const Bitmap bitmap = shot();
    EXPECT_TRUE(hasColor(bitmap, 35, 50, black));
    EXPECT_TRUE(hasColor(bitmap, 55, 50, white));
}

TEST_F(LayerDrawingTests, aGradientPassesThroughItsLocatedColours) {
    const auto gradient = CAGradientLayer::make();
    gradient->setFrame({0, 0, 100, 100});
    // Blue stands twice so that the blend ends at the middle and the lower half stays flat. Row 25
    // is halfway from 0 to 0.5, hence half red and half blue.
    gradient->colors = {CGColor{1, 0, 0, 1}, CGColor{0, 0, 1, 1}, CGColor{0, 0, 1, 1}};
    gradient->locations = {0, 0.5, 1};
    stage->layer()->addSublayer(gradient);
    const Bitmap bitmap = shot();
    EXPECT_TRUE(hasColor(bitmap, 50, 0, red, 0.02));
    EXPECT_TRUE(hasColor(bitmap, 50, 25, {0.5, 0, 0.5, 1}, 0.03));
    EXPECT_TRUE(hasColor(bitmap, 50, 75, blue, 0.02));
}

// A ring stroked from the top clockwise, cut at a quarter of its length: only the top-right quarter shows.
TEST_F(LayerDrawingTests, aShapesStrokeEndCutsItsOutline) {
    const auto ring = CAShapeLayer::make();
    ring->setFrame({0, 0, 100, 100});
    CGPath path;
    // With y pointing down, -pi/2 is the top. The sweep is a full turn, so a stroke end of 0.25
    // stops at angle 0, the rightmost point.
    path.addArc({50, 50}, 40, -std::numbers::pi / 2, 3 * std::numbers::pi / 2, true);
    ring->path = path;
    ring->fillColor = std::nullopt;
    ring->strokeColor = CGColor{0, 0, 1, 1};
    ring->lineWidth = 6;
    ring->strokeEnd = 0.25;
    stage->layer()->addSublayer(ring);
    const Bitmap bitmap = shot();
    // Gives the pixel on the stroke's centre line: (78, 21) for the drawn sample and (21, 78) for
    // the cut one. The stroke reaches 3 points to either side, so dropping the fraction still
    // lands on it.
    const auto at = [](double angle) {
        return std::pair{static_cast<int>(50 + 40 * std::cos(angle)), static_cast<int>(50 + 40 * std::sin(angle))};
    };
    const auto [drawnX, drawnY] = at(-std::numbers::pi / 4);
    const auto [cutX, cutY] = at(std::numbers::pi * 3 / 4);
    EXPECT_TRUE(hasColor(bitmap, drawnX, drawnY, blue, 0.1));
    EXPECT_TRUE(hasColor(bitmap, cutX, cutY, white));
    EXPECT_TRUE(hasColor(bitmap, 50, 50, white));  // no fill
}

TEST_F(LayerDrawingTests, aShapeLayerMaskKeepsOnlyWhatItCovers) {
    const auto masked = add({0, 0, 100, 100}, UIColor::red());
    const auto mask = CAShapeLayer::make();
    mask->setFrame({0, 0, 100, 100});
    CGPath path;
    path.addRect({0, 0, 50, 100});
    mask->path = path;
    // The mask's own colour does not show: the kept half stays red.
    masked->layer()->setMask(mask);
    const Bitmap bitmap = shot();
    EXPECT_TRUE(hasColor(bitmap, 25, 50, red));
    EXPECT_TRUE(hasColor(bitmap, 75, 50, white));
}

// Masks that look like a rectangle to a quick glance but keep more, less or another shape: each cuts as itself.
TEST_F(LayerDrawingTests, aMaskThatIsNotOneOpaqueRectangleCutsAsItsShape) {
    struct Case {
        const char* name;
        std::function<void(CAShapeLayer&)> shape;
        CGPoint sample;
        CGColor expected;
    };
    const auto outline = [](std::initializer_list<CGPoint> points) {
        CGPath path;
        // The first point is recognised by value, so an outline must not repeat it later, or a new
        // subpath would start there.
        for (const auto& point : points) point == *points.begin() ? path.moveTo(point) : path.addLineTo(point);
        path.closeSubpath();
        return path;
    };
    // The diamond's sample (15, 15) is 35 + 35 = 70 from the centre along the axes, beyond its
    // reach of 40. The crossed outline forms a top and a bottom triangle that meet in the middle,
    // so (15, 50) falls in the gap at the left.
    const std::vector<Case> cases{
        {"a diamond leaves the corners of its box",
         [&](CAShapeLayer& mask) { mask.path = outline({{50, 10}, {90, 50}, {50, 90}, {10, 50}}); }, {15, 15}, white},
        {"a crossed outline is no rectangle",
         [&](CAShapeLayer& mask) { mask.path = outline({{10, 10}, {90, 10}, {10, 90}, {90, 90}}); }, {15, 50}, white},
        {"a half-clear fill keeps half",
         [](CAShapeLayer& mask) {
             mask.path = UIBezierPath::rect({10, 10, 80, 80}).cgPath();
             // Half of red over white gives (1, 0.5, 0.5).
             mask.fillColor = CGColor{0, 0, 0, 0.5};
         },
         {50, 50}, {1, 0.5, 0.5, 1}},
        {"a stroke keeps beyond the rectangle",
         [](CAShapeLayer& mask) {
             mask.path = UIBezierPath::rect({10, 10, 80, 80}).cgPath();
             mask.strokeColor = CGColor{0, 0, 0, 1};
             // The stroke straddles the edge at x = 10 and covers 5 to 15, so the sample at 7 is
             // kept though it lies outside the filled rectangle.
             mask.lineWidth = 10;
         },
         {7, 50}, red},
        {"a half-transparent mask keeps half",
         [](CAShapeLayer& mask) {
             mask.path = UIBezierPath::rect({10, 10, 80, 80}).cgPath();
             mask.setOpacity(0.5);
         },
         {50, 50}, {1, 0.5, 0.5, 1}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A copy, because removing views changes the stage's list during the loop.
        const auto earlier = stage->subviews();
        for (const auto& view : earlier) view->removeFromSuperview();
        const auto masked = add({0, 0, 100, 100}, UIColor::red());
        const auto mask = CAShapeLayer::make();
        mask->setFrame({0, 0, 100, 100});
        testCase.shape(*mask);
        masked->layer()->setMask(mask);
        EXPECT_TRUE(hasColor(shot(), static_cast<int>(testCase.sample.x), static_cast<int>(testCase.sample.y),
                             testCase.expected, 0.05));
    }
}

TEST_F(LayerDrawingTests, theScaleMultipliesThePixels) {
    add({10, 10, 10, 10}, UIColor::red());
    // Renders directly because `shot` is fixed at scale 1. The square from 10 to 20 points becomes
    // pixels 30 to 60, with one sample just inside and one just outside.
    const Bitmap bitmap = renderView(*stage, 3);
    EXPECT_EQ(bitmap.width, 300);
    EXPECT_EQ(bitmap.height, 300);
    EXPECT_TRUE(hasColor(bitmap, 31, 31, red));
    EXPECT_TRUE(hasColor(bitmap, 61, 61, white));
}

}  // namespace
}  // namespace platform
