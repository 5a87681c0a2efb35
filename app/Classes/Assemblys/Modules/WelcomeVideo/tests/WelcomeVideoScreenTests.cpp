/*
 * Runs the whole video flow on a staged app and checks what the screen shows and how often the
 * flow finishes. Each test starts the flow, moves the time forward or taps, then reads the finish
 * count, which must stay at one however many endings arrive. Some tests also check that the player
 * is gone, or replace the video resource before the start.
 */
#include <optional>
#include <string>

#include "AVKit/AVPlayerViewController.h"
#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoViewController.h"
#include "Common/Coordinators/VideoCoordinator.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Harness/AlteredResources.h"
#include "Harness/FlowStage.h"
#include "Harness/ScreenTest.h"

namespace {
// Seconds; it has to match the bundled video, whose length also appears as the 5 in the "1.5/5 s"
// expected below.
constexpr double videoLength = 5;

class WelcomeVideoScreen : public harness::ScreenTest {
protected:
    void startFlow() {
        flow = harness::FlowStage::start<VideoCoordinatorAssembly>(*app.container());
        // Lets queued main-queue work run, including the deferred ending of a video that cannot be
        // played.
        driver.settle();
    }
    std::shared_ptr<WelcomeVideoViewController> screen() const {
        // Null when another kind of controller is on top, which is why the first test asserts it
        // before using it.
        return std::dynamic_pointer_cast<WelcomeVideoViewController>(flow->navigationController()->topViewController());
    }

    std::unique_ptr<harness::FlowStage> flow;
};
}  // namespace

TEST_F(WelcomeVideoScreen, theVideoFillsTheDarkFlowWithoutControlsUnderAViewThatTakesTheTap) {
    startFlow();
    auto& navigation = *flow->navigationController();
    EXPECT_EQ(navigation.viewControllers().size(), 1u);
    EXPECT_EQ(navigation.overrideUserInterfaceStyle(), UIUserInterfaceStyle::dark);
    // This is the navigation controller's own flag, separate from whether the bar view itself is
    // hidden.
    EXPECT_FALSE(navigation.isNavigationBarHidden());
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->title(), "WelcomeVideo");

    const auto playerView = driver.find("playerView");
    ASSERT_TRUE(playerView);
    EXPECT_EQ(playerView->frame(), screen()->view()->bounds());
    EXPECT_EQ(playerView->backgroundColor(), colorWithHex("0D0D0D"));
    EXPECT_FALSE(playerView->isUserInteractionEnabled());
    EXPECT_EQ(screen()->playerController->videoGravity(), AVLayerVideoGravity::resizeAspectFill);
    EXPECT_TRUE(screen()->playerController->requiresLinearPlayback());
    const auto cleanView = driver.find("cleanView");
    ASSERT_TRUE(cleanView);
    EXPECT_EQ(cleanView->frame(), screen()->view()->bounds());
    EXPECT_EQ(cleanView->backgroundColor(), UIColor::clear());

    driver.advance(1.5);
    EXPECT_EQ(playerView->accessibilityValue(), "welcomeVideo.mp4 playing 1.5/5 s, no controls");
    EXPECT_FALSE(screen()->player->isMuted());
    EXPECT_EQ(flow->finishes(), 0);
}

TEST_F(WelcomeVideoScreen, aTapDuringPlaybackEndsTheFlowAtOnceAndTakesThePlayerDown) {
    startFlow();
    driver.advance(2);
    // Held weakly, because a strong pointer here would keep the player alive and defeat the check
    // after the tap.
    const std::weak_ptr<AVPlayer> player = screen()->player;
    driver.tap("cleanView");
    EXPECT_EQ(flow->finishes(), 1);
    EXPECT_FALSE(player.lock()) << "the player and its sound went with the tap";
    EXPECT_FALSE(driver.find("playerView"));
    // didFinishVideo leaves cleanView in place, so a second tap can still reach the screen and has
    // to be ignored, as does the time at which the video would have ended.
    driver.tap("cleanView");
    driver.advance(videoLength);
    EXPECT_EQ(flow->finishes(), 1);
}

TEST_F(WelcomeVideoScreen, theVideoPlayedToItsEndEndsTheFlowWithoutATap) {
    startFlow();
    // At 4.9 s the flow must still be running; the next 0.1 s brings it to the full 5 s.
    driver.advance(videoLength - 0.1);
    EXPECT_EQ(flow->finishes(), 0);
    driver.advance(0.1);
    EXPECT_EQ(flow->finishes(), 1);
    EXPECT_FALSE(driver.find("playerView"));
}

// The end of the video and the tap race; whichever comes first ends the flow, and the other ends nothing.
TEST_F(WelcomeVideoScreen, theEndOfTheVideoAndATapEndTheFlowOnceWhicheverComesFirst) {
    // At 0, 2.5 and 4.999 s the tap comes before the end. At 5 and 5.5 s the video has already
    // ended and both taps come too late. Every round starts a new flow, so the expected count is
    // one each time.
    for (const double tapAt : {0.0, 2.5, videoLength - 0.001, videoLength, videoLength + 0.5}) {
        SCOPED_TRACE("tap at " + std::to_string(tapAt) + " s");
        startFlow();
        driver.advance(tapAt);
        driver.tap("cleanView");
        driver.tap("cleanView");
        driver.advance(videoLength + 1);
        EXPECT_EQ(flow->finishes(), 1);
    }
}

TEST_F(WelcomeVideoScreen, theEndPostedWhileATapIsHandledInTheSameTurnEndsTheFlowOnce) {
    startFlow();
    driver.advance(1);
    // Kept strongly so that the item outlives the player, which the tap takes down. It is also the
    // sender the screen's observer is registered for.
    const auto item = screen()->player->currentItem();
    NotificationCenter::defaultCenter().post(AVPlayerItemDidPlayToEndTimeNotification, item.get());
    driver.tap("cleanView");
    // Gives a notification block still waiting on the main queue its turn before the finishes are
    // counted.
    driver.settle();
    EXPECT_EQ(flow->finishes(), 1);
}

// A video that is missing or is no video at all cannot end by itself, so the flow ends without it.
TEST_F(WelcomeVideoScreen, aMissingOrDamagedVideoEndsTheFlowOnItsOwn) {
    // The two cases take different paths: without a file setupPlayer returns early, while a file
    // with the wrong content gets as far as startPlaying, which returns false.
    const std::map<std::string, std::optional<std::string>> cases = {
        {"missing", std::nullopt}, {"not a video", "this is not a video"}};
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // Must exist before the flow starts, since the screen looks up the video while its view
        // loads.
        harness::AlteredResources resources({{"Videos/welcomeVideo.mp4", content}});
        startFlow();
        // No time has been advanced yet, so this ending comes from the queued fallback and not
        // from playback.
        EXPECT_EQ(flow->finishes(), 1);
        driver.advance(videoLength + 1);
        EXPECT_EQ(flow->finishes(), 1);
    }
}
