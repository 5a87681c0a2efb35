/*
 * Renders a video player's view and a vector animation's view at chosen moments and checks what
 * they show. The fixture's manual clock stands still until a test advances it, so each picture
 * belongs to an exact time and no test waits. Every check renders the view anew, after the clock
 * or the player has been moved.
 */
#include <gtest/gtest.h>

#include "AVKit/AVPlayerViewController.h"
#include "Render/Screenshot.h"
#include "Render/tests/PixelProbe.h"
#include "TestSupport/ManualClockScope.h"
#include "VectorAnimation/VectorAnimationView.h"

namespace platform {
namespace {

using namespace render_test;

class MediaDrawingTests : public ::testing::Test {
protected:
    test_support::ManualClockScope clock;
};

// The test video is red for its first second and blue for its second.
TEST_F(MediaDrawingTests, aPlayerViewShowsTheFrameOfThePlayersTime) {
    const auto controller = std::make_shared<AVPlayerViewController>();
    // The macro must be a string literal, as it is joined to the file name at compile time.
    controller->setPlayer(std::make_shared<AVPlayer>(URL::fileURL(ORVELLE_RENDER_TEST_MEDIA "/redThenBlue.mp4")));
    const auto& view = controller->view();
    view->setFrame({0, 0, 40, 40});
    controller->player()->play();
    clock->advance(0.5);
    EXPECT_TRUE(hasColor(renderView(*view, 1), 20, 20, red, 0.1));
    // Steps add up: 0.5 + 1 = 1.5 seconds, inside the blue second.
    clock->advance(1);
    EXPECT_TRUE(hasColor(renderView(*view, 1), 20, 20, blue, 0.1));
    // The seek alone must change the picture, since the clock does not move before the next
    // render.
    controller->player()->seek(CMTime::makeWithSeconds(0.2, 600));
    EXPECT_TRUE(hasColor(renderView(*view, 1), 20, 20, red, 0.1));
}

TEST_F(MediaDrawingTests, aPlayerViewWithoutAVideoIsBlack) {
    const auto controller = std::make_shared<AVPlayerViewController>();
    controller->view()->setFrame({0, 0, 10, 10});
    EXPECT_TRUE(hasColor(renderView(*controller->view(), 1), 5, 5, black));
}

// The pulse animation is a circle in the middle whose size changes from frame to frame.
TEST_F(MediaDrawingTests, aVectorAnimationViewShowsTheFrameOfTheClock) {
    const auto animation = VectorAnimation::fromFile(ORVELLE_RENDER_TEST_ANIMATIONS "/pulse.json");
    // Stops the test here, because the animation's duration is read through this pointer below.
    ASSERT_TRUE(animation);
    const auto view = std::make_shared<VectorAnimationView>(CGRect{0, 0, 60, 60});
    view->setAnimation(animation);
    const Bitmap first = renderView(*view, 1);
    // The view is given no background, so alpha tells the circle from the empty corner.
    EXPECT_GT(pixel(first, 30, 30).alpha, 0.9);
    EXPECT_LT(pixel(first, 1, 1).alpha, 0.1);
    view->play();
    clock->advance(animation->duration() / 2);
    EXPECT_NE(renderView(*view, 1).rgba, first.rgba);
}

}  // namespace
}  // namespace platform
