/*
 * Checks frames, coordinate conversion, transforms and path boxes on numbers that can be followed
 * by hand. Layer and transform results are compared exactly, as doubles hold these whole numbers
 * and halves without rounding; arcs go through sine and cosine and need a tolerance.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "QuartzCore/CALayer.h"
#include "QuartzCore/CGPath.h"

TEST(GeometryTests, aLayersFrameFollowsPositionAnchorAndTransform) {
    auto layer = CALayer::make();
    layer->setFrame({10, 20, 100, 50});
    // The default anchor is the middle, so the position is 10 + 100 / 2 and 20 + 50 / 2.
    EXPECT_EQ(layer->position(), (CGPoint{60, 45}));
    EXPECT_EQ(layer->bounds(), (CGRect{0, 0, 100, 50}));

    layer->setAffineTransform(CGAffineTransform::makeTranslation(0, 10));
    EXPECT_EQ(layer->frame(), (CGRect{10, 30, 100, 50}));

    layer->setAffineTransform(CGAffineTransform::makeScale(0.5, 0.5));
    // Half the size around (60, 45): 60 - 25 = 35 and 45 - 12.5 = 32.5. The scale replaced the
    // earlier translation.
    EXPECT_EQ(layer->frame(), (CGRect{35, 32.5, 50, 25}));
    // Scaling is about the centre, so the centre maps to itself and an edge moves halfway in.
    EXPECT_EQ(layer->convertToSuperlayer({50, 25}), (CGPoint{60, 45}));
    EXPECT_EQ(layer->convertFromSuperlayer({35, 32.5}), (CGPoint{0, 0}));
}

TEST(GeometryTests, boundsOriginShiftsTheCoordinateSpaceLikeAScrollOffset) {
    auto layer = CALayer::make();
    layer->setFrame({0, 0, 100, 100});
    layer->setBounds({0, 300, 100, 100});
    // The position (50, 50) now shows the bounds' middle (50, 350), so y differs by 300.
    EXPECT_EQ(layer->convertFromSuperlayer({10, 10}), (CGPoint{10, 310}));
    EXPECT_EQ(layer->convertToSuperlayer({10, 310}), (CGPoint{10, 10}));
}

TEST(GeometryTests, transformsConcatenateInApplicationOrder) {
    const auto moveThenScale = CGAffineTransform::makeTranslation(10, 0).concatenating(CGAffineTransform::makeScale(2, 2));
    // (1 + 10) * 2 = 22; scaling first would give 12.
    EXPECT_EQ(moveThenScale.apply(CGPoint{1, 1}), (CGPoint{22, 2}));
    EXPECT_EQ(moveThenScale.inverted().apply(CGPoint{22, 2}), (CGPoint{1, 1}));
    EXPECT_TRUE(CGAffineTransform::identity().isIdentity());
}

TEST(GeometryTests, pathBoundingBoxCoversArcsAndRects) {
    CGPath quarter;
    quarter.addArc({0, 0}, 10, 0, std::numbers::pi / 2, true);  // from the +x axis down to the +y axis
    const auto box = quarter.boundingBox();
    EXPECT_NEAR(box.minX(), 0, 1e-9);
    EXPECT_NEAR(box.maxX(), 10, 1e-9);
    EXPECT_NEAR(box.minY(), 0, 1e-9);
    EXPECT_NEAR(box.maxY(), 10, 1e-9);

    CGPath threeQuarters;
    threeQuarters.addArc({0, 0}, 10, 0, std::numbers::pi / 2, false);  // the long way round
    // Travelling from 0 through -pi / 2 and -pi, the arc passes the topmost and leftmost points.
    EXPECT_NEAR(threeQuarters.boundingBox().minX(), -10, 1e-9);
    EXPECT_NEAR(threeQuarters.boundingBox().minY(), -10, 1e-9);

    CGPath rect;
    rect.addRect({5, 6, 7, 8});
    EXPECT_EQ(rect.boundingBox(), (CGRect{5, 6, 7, 8}));
}
