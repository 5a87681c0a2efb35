/*
 * Checks how long a layer keeps its animations and how sublayers are ordered and change parents.
 * Each test has its own layer and a clock it advances by hand, so an animation's end is reached
 * without waiting.
 */
#include <gtest/gtest.h>

#include <limits>

#include "QuartzCore/CALayer.h"
#include "TestSupport/ManualClockScope.h"

class LayerTests : public ::testing::Test {
protected:
    // Declared before the layer, so it is set up first and torn down last.
    test_support::ManualClockScope clock;
    std::shared_ptr<CALayer> layer = CALayer::make();
};

TEST_F(LayerTests, anAnimationIsRemovedOnceTheClockPassesItsEnd) {
    auto shake = CAKeyframeAnimation::animationWithKeyPath("transform.translation.x");
    shake->values = {-10.0, 10.0, -5.0};
    shake->duration = 0.5 / 3;
    layer->addAnimation(*shake, "shake");

    const auto added = std::dynamic_pointer_cast<const CAKeyframeAnimation>(layer->animationForKey("shake"));
    ASSERT_TRUE(added);
    EXPECT_NE(added.get(), shake.get());  // the layer keeps a copy
    EXPECT_EQ(added->values.size(), 3u);

    // The duration is about 0.1667: 0.16 falls just short of it, 0.17 lies past it.
    clock->advance(0.16);
    EXPECT_TRUE(layer->animationForKey("shake"));
    clock->advance(0.01);
    EXPECT_FALSE(layer->animationForKey("shake"));
}

TEST_F(LayerTests, anAnimationThatRepeatsForeverStays) {
    auto pulse = CABasicAnimation::animationWithKeyPath("transform.scale");
    pulse->fromValue = 0.99;
    pulse->toValue = 1.1;
    pulse->duration = 1;
    pulse->autoreverses = true;
    pulse->repeatCount = std::numeric_limits<float>::infinity();
    layer->addAnimation(*pulse, "pulse");
    // Far beyond one cycle of 1 forward and 1 back, so only the infinite count keeps the
    // animation.
    clock->advance(1000);
    EXPECT_TRUE(layer->animationForKey("pulse"));
}

TEST_F(LayerTests, addingUnderAKeyReplacesAndTheOldEndDoesNotRemoveTheNewOne) {
    auto fade = CATransition::make();
    fade->duration = 0.4;
    layer->addAnimation(*fade, "fade");
    clock->advance(0.3);
    layer->addAnimation(*fade, "fade");
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"fade"});
    // The time becomes 0.5: the first fade would have ended at 0.4, while the second, added at
    // 0.3, runs until 0.7 and is gone at 0.8.
    clock->advance(0.2);  // past the first one's end
    EXPECT_TRUE(layer->animationForKey("fade"));
    clock->advance(0.3);
    EXPECT_FALSE(layer->animationForKey("fade"));
}

TEST_F(LayerTests, sublayersKeepTheirOrderAndMoveBetweenParents) {
    auto first = CALayer::make();
    auto second = CALayer::make();
    layer->addSublayer(first);
    layer->insertSublayer(second, 0);
    EXPECT_EQ(layer->sublayers(), (std::vector<std::shared_ptr<CALayer>>{second, first}));
    auto other = CALayer::make();
    // Adding to a new parent also takes the layer out of the old one's list, with no explicit
    // removal.
    other->addSublayer(second);
    EXPECT_EQ(layer->sublayers(), (std::vector<std::shared_ptr<CALayer>>{first}));
    EXPECT_EQ(second->superlayer(), other);
}
