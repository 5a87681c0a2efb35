/*
 * Checks loading of animations and their playback in an on-screen view, all on a hand-driven
 * clock, so no test waits in real time. The fixture puts the view in a key window, and record()
 * supplies completions that append their result to a shared vector. Tests start a play, advance
 * the clock or drain the main run loop, then compare the frame shown with the completions
 * gathered. A play that reaches its end reports true; one that is stopped, replaced or has no
 * animation reports false.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Automation/AutomationDriver.h"
#include "Dispatch/MainRunLoop.h"
#include "Dispatch/Thread.h"
#include "TestSupport/ManualClockScope.h"
#include "VectorAnimation/VectorAnimationView.h"

namespace {

const std::filesystem::path animations = ORVELLE_TEST_ANIMATIONS;

TEST(VectorAnimation, readsLengthFramesAndCanvasWithRlottie) {
    Bundle bundle(animations);
    const auto pulse = VectorAnimation::named("pulse", bundle);
    ASSERT_TRUE(pulse);
    EXPECT_EQ(pulse->name(), "pulse");
    EXPECT_EQ(pulse->frameCount(), 30u);
    EXPECT_EQ(pulse->frameRate(), 30);
    // Thirty frames at 30 per second last 29/30 s, not 1 s: the duration runs from the first frame
    // to the last.
    EXPECT_NEAR(pulse->duration(), 29.0 / 30, 1e-6);
    EXPECT_EQ(pulse->size(), (CGSize{100, 100}));

    EXPECT_FALSE(VectorAnimation::named("missing", bundle));
    EXPECT_FALSE(VectorAnimation::named("truncated", bundle));
    EXPECT_FALSE(VectorAnimation::fromFile(animations));  // a folder
}

// The pulse in a view on screen, with the completions it reports.
class VectorAnimationViewTest : public ::testing::Test {
protected:
    // Declared first, so the clock is in place before the window and view are built and outlives
    // both.
    test_support::ManualClockScope clock;
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    std::shared_ptr<VectorAnimationView> view = std::make_shared<VectorAnimationView>(CGRect{0, 0, 390, 844});
    std::shared_ptr<const VectorAnimation> pulse = VectorAnimation::fromFile(animations / "pulse.json");
    std::vector<bool> completions;
    bool completedOnMainThread = false;

    void SetUp() override {
        // A fatal failure in SetUp makes googletest skip the test body, so no test plays a null
        // pulse.
        ASSERT_TRUE(pulse);
        auto screen = std::make_shared<UIViewController>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        view->setContentMode(UIViewContentMode::scaleAspectFill);
        view->setAnimation(pulse);
        screen->view()->addSubview(view);
    }
    VectorAnimationView::Completion record() {
        return [this](bool finished) {
            completions.push_back(finished);
            completedOnMainThread = platform::Thread::isMainThread();
        };
    }
};

TEST_F(VectorAnimationViewTest, playsOnceAndCompletesOnTheMainQueueAfterItsDuration) {
    EXPECT_EQ(view->currentFrame(), 0u);
    view->play(record());
    EXPECT_TRUE(view->isAnimationPlaying());
    clock->advance(0.5);
    // 0.5 s at 30 frames per second is frame 15.
    EXPECT_EQ(view->currentFrame(), 15u);
    EXPECT_NE(platform::AutomationDriver().dumpText().find(
                  "VectorAnimationView (0 0 390 844) [pulse frame 15 of 30, playing]"),
              std::string::npos);
    // Stops 0.01 s short of the end, to show that the completion does not come early.
    clock->advance(pulse->duration() - 0.5 - 0.01);
    EXPECT_TRUE(completions.empty());
    clock->advance(0.01);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_TRUE(completedOnMainThread);
    EXPECT_FALSE(view->isAnimationPlaying());
    EXPECT_EQ(view->currentFrame(), 29u);
    // Long after the end, the completion must not have run a second time.
    clock->advance(10);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(view->accessibilityValue(), "pulse frame 29 of 30");
}

TEST_F(VectorAnimationViewTest, stoppingEndsThePlayUnfinishedAtTheFirstFrame) {
    view->play(record());
    clock->advance(0.5);
    view->stop();
    EXPECT_EQ(view->currentFrame(), 0u);
    clock->advance(5);
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_FALSE(view->isAnimationPlaying());
}

TEST_F(VectorAnimationViewTest, playingAgainInterruptsThenGoesOnFromTheFrameShown) {
    view->play(record());
    clock->advance(0.5);
    view->play(record());
    // Draining alone delivers the interrupted play's false; the clock has not moved since the
    // second play began.
    platform::MainRunLoop::drain();
    EXPECT_EQ(completions, std::vector<bool>{false});
    // The second play goes on from frame 15, so the 14 frames left take 29/30 - 0.5 s, about 0.467
    // s.
    clock->advance(pulse->duration() - 0.5);
    EXPECT_EQ(completions, (std::vector<bool>{false, true}));
    // From the last frame a play starts over and takes the whole duration.
    view->play(record());
    EXPECT_EQ(view->currentFrame(), 0u);
    clock->advance(pulse->duration());
    EXPECT_EQ(completions, (std::vector<bool>{false, true, true}));
}

TEST_F(VectorAnimationViewTest, replacingOrLackingTheAnimationCompletesUnfinished) {
    view->play(record());
    // Taking the animation away ends the running play, and the play after it has nothing to show;
    // each reports false once.
    view->setAnimation(nullptr);
    view->play(record());
    platform::MainRunLoop::drain();
    EXPECT_EQ(completions, (std::vector<bool>{false, false}));
    EXPECT_EQ(view->accessibilityValue(), "no animation");
    EXPECT_EQ(view->currentFrame(), 0u);
}

}  // namespace
