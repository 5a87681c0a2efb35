/*
 * Checks the video screen in the three ways an app can show it: its view placed in another view,
 * embedded as a child controller, and presented. Each test starts from a key window with an empty
 * root controller and a player controller that has no player yet. What the screen shows is read
 * through the view's accessibility value or the driver's dump, and playback moves only with the
 * manual clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "AVKit/AVPlayerViewController.h"
#include "Automation/AutomationDriver.h"
#include "TestSupport/ManualClockScope.h"

namespace {

URL media(const std::string& name) { return URL::fileURL(std::string(ORVELLE_TEST_MEDIA) + "/" + name); }

class PlayerViewControllerTest : public ::testing::Test {
protected:
    // The first member, so the manual clock is in place before the window and controllers are made
    // and goes away after them.
    test_support::ManualClockScope clock;
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    std::shared_ptr<UIViewController> screen = std::make_shared<UIViewController>();
    std::shared_ptr<AVPlayerViewController> playerController = std::make_shared<AVPlayerViewController>();
    platform::AutomationDriver driver;

    void SetUp() override {
        // The driver's dump is of the key window, so the window must be made key and hold the
        // screen before a test begins.
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
    }
};

TEST_F(PlayerViewControllerTest, startsWithThePlatformDefaults) {
    EXPECT_EQ(playerController->player(), nullptr);
    EXPECT_TRUE(playerController->showsPlaybackControls());
    EXPECT_FALSE(playerController->requiresLinearPlayback());
    EXPECT_EQ(playerController->videoGravity(), AVLayerVideoGravity::resizeAspect);
    // Asking for the view loads it, and without a player it has no video to name.
    EXPECT_EQ(playerController->view()->accessibilityValue(), "no video");
}

TEST_F(PlayerViewControllerTest, aViewPlacedInAnotherViewShowsWhatItsPlayerPlays) {
    // As a card does it: the controller's view goes into a frame of the screen, without containment.
    auto frame = UIView::make({10, 20, 200, 300});
    frame->setAccessibilityIdentifier("childView");
    screen->view()->addSubview(frame);
    playerController->setShowsPlaybackControls(false);
    playerController->setRequiresLinearPlayback(true);
    playerController->setVideoGravity(AVLayerVideoGravity::resizeAspectFill);
    // The bounds start at 0 0, not at the frame's 10 20, which is why the dump shows (0 0 200
    // 300).
    playerController->view()->setFrame(frame->bounds());
    frame->insertSubview(playerController->view(), 0);
    auto player = std::make_shared<AVPlayer>(media("twoSeconds.mp4"));
    player->setMuted(true);
    // Set after the view is already in place: the value is read from the controller when asked
    // for, so the order does not matter.
    playerController->setPlayer(player);
    playerController->player()->play();
    clock->advance(0.5);

    const auto dump = driver.dumpText();
    // The dump names the owning controller although it was never added as a child.
    EXPECT_NE(dump.find("AVPlayerView <AVPlayerViewController> (0 0 200 300) [twoSeconds.mp4 playing 0.5/2 s, muted, "
                        "no controls]"),
              std::string::npos)
        << dump;
    // 0.5 + 2 s goes beyond the video's 2 s; the reported time stays at the length and the state
    // turns to "ended".
    clock->advance(2);
    EXPECT_EQ(playerController->view()->accessibilityValue(), "twoSeconds.mp4 ended 2/2 s, muted, no controls");
}

TEST_F(PlayerViewControllerTest, canBeEmbeddedAsAChildAndRemovedAgain) {
    // The order UIKit asks for: add the child, add its view, then tell the child that it has
    // moved.
    screen->addChild(playerController);
    screen->view()->addSubview(playerController->view());
    playerController->didMoveToParent(screen);
    EXPECT_EQ(playerController->parent(), screen);

    playerController->setPlayer(std::make_shared<AVPlayer>(media("noSuchVideo.mp4")));
    // The failure shows at once, without a move of the clock, and carries no times.
    EXPECT_EQ(playerController->view()->accessibilityValue(), "noSuchVideo.mp4 failed");

    // Removal mirrors the embedding: announce it, take the view out, then cut the link to the
    // parent.
    playerController->willMoveToParent(nullptr);
    playerController->view()->removeFromSuperview();
    playerController->removeFromParent();
    EXPECT_EQ(playerController->parent(), nullptr);
    EXPECT_TRUE(screen->children().empty());
}

TEST_F(PlayerViewControllerTest, canBePresentedAndDismissed) {
    playerController->setPlayer(std::make_shared<AVPlayer>(media("twoSeconds.mp4")));
    // Animated, yet the checks follow directly: presenting and dismissing must take effect within
    // the call.
    screen->present(playerController, true);
    EXPECT_EQ(screen->presentedViewController(), playerController);
    EXPECT_EQ(playerController->view()->window(), window);
    // Nothing called play, so the rate is 0 and the state "paused" at the start.
    EXPECT_EQ(playerController->view()->accessibilityValue(), "twoSeconds.mp4 paused 0/2 s");
    playerController->dismiss(true);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(playerController->view()->window(), nullptr);
}

}  // namespace
