/*
 * Drives a player through a clock that moves only when a test advances it, so positions and ends
 * are exact and no test waits in real time. The tests count on advance to have run both the end
 * timer and the block it queues on the main queue by the time it returns. Notifications are
 * counted per item, which shows when an end is posted and when it is not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AVFoundation/AVPlayer.h"
#include "Dispatch/Thread.h"
#include "Foundation/NotificationCenter.h"
#include "TestSupport/ManualClockScope.h"

namespace {

URL mediaURL(const std::string& name) { return URL::fileURL(std::string(ORVELLE_TEST_MEDIA) + "/" + name); }

// A player of the two-second clip on a stopped clock, with the end notifications of its item counted.
class PlayerTest : public ::testing::Test {
protected:
    // Declared before the player, so the manual clock is in place when the player is made and
    // outlives it.
    test_support::ManualClockScope clock;
    std::shared_ptr<AVPlayer> player = std::make_shared<AVPlayer>(mediaURL("twoSeconds.mp4"));
    int ends = 0;
    bool endedOnMainThread = false;
    // Initialised after the player because it listens only to that player's item.
    NotificationCenter::ObserverToken observer = NotificationCenter::defaultCenter().addObserver(
        AVPlayerItemDidPlayToEndTimeNotification, player->currentItem().get(), nullptr, [this](const Notification&) {
            ++ends;
            endedOnMainThread = platform::Thread::isMainThread();
        });

    // The handler captures this fixture, so it must be gone before the fixture is.
    ~PlayerTest() override { NotificationCenter::defaultCenter().removeObserver(observer); }

    double now() const { return player->currentTime().seconds(); }
    double length() const { return player->currentItem()->duration().seconds(); }
};

TEST_F(PlayerTest, timeMovesWithTheClockOnlyWhilePlaying) {
    EXPECT_EQ(player->currentTime(), CMTime::zero());
    clock->advance(0.5);
    EXPECT_EQ(player->currentTime(), CMTime::zero());
    player->play();
    EXPECT_EQ(player->rate(), 1);
    clock->advance(0.5);
    EXPECT_DOUBLE_EQ(now(), 0.5);
    player->pause();
    clock->advance(1);
    EXPECT_DOUBLE_EQ(now(), 0.5);
    // The second at half speed adds 0.5 s to the 0.5 s already played.
    player->setRate(0.5);
    clock->advance(1);
    EXPECT_DOUBLE_EQ(now(), 1.0);
    EXPECT_EQ(ends, 0);
}

TEST_F(PlayerTest, reachingTheEndPausesThereAndPostsOnceOnTheMainThread) {
    player->play();
    // Stopping a quarter second short shows that the end is not posted early.
    clock->advance(length() - 0.25);
    EXPECT_EQ(ends, 0);
    clock->advance(0.25);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(endedOnMainThread);
    EXPECT_EQ(player->rate(), 0);
    EXPECT_DOUBLE_EQ(now(), length());
    // Playing on at the end is no new play-through.
    player->play();
    // The position is already at the length, so play sets no end timer, and the clamp holds the
    // time there however far the clock moves.
    clock->advance(5);
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(now(), length());
}

TEST_F(PlayerTest, seekingToZeroAndPlayingInTheEndBlockLoopsTheVideo) {
    // What a looping card does: the block runs where the end is posted and starts the next play-through.
    const auto loop = NotificationCenter::defaultCenter().addObserver(
        AVPlayerItemDidPlayToEndTimeNotification, player->currentItem().get(), nullptr, [this](const Notification&) {
            player->seek(CMTime::zero());
            player->play();
        });
    player->setMuted(true);
    player->play();
    // The end is counted and the loop block rewinds within this one advance, so the time reads
    // zero again and the rate is back at 1.
    clock->advance(length());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->currentTime(), CMTime::zero());
    EXPECT_EQ(player->rate(), 1);
    clock->advance(length() / 2);
    EXPECT_DOUBLE_EQ(now(), length() / 2);
    clock->advance(length() / 2);
    EXPECT_EQ(ends, 2);
    // The second end rewound the player too, so one more full length brings the third.
    clock->advance(length());
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(player->isMuted());
    NotificationCenter::defaultCenter().removeObserver(loop);
}

TEST_F(PlayerTest, aSeekOrAPauseMovesOrCancelsTheEnd) {
    player->play();
    // Seeking while playing replaces the end timer: the end is now half a second away instead of a
    // full length.
    player->seek(CMTime::makeWithSeconds(length() - 0.5, 600));
    clock->advance(0.5);
    EXPECT_EQ(ends, 1);

    player->seek(CMTime::zero());
    // Reaching the end left the rate at 0, so the seek alone would not start the clip again.
    player->play();
    clock->advance(1);
    player->pause();
    clock->advance(10);
    EXPECT_EQ(ends, 1);
    // The player is paused, so the seek is clamped to the end without posting anything.
    player->seek(CMTime::makeWithSeconds(99, 1));
    EXPECT_DOUBLE_EQ(now(), length());
    player->seek(CMTime::invalid());
    EXPECT_DOUBLE_EQ(now(), length());
}

TEST_F(PlayerTest, aPlayerLetGoOfWhilePlayingPostsNothing) {
    player->play();
    clock->advance(1);
    // A copy of the shared pointer, which keeps the item alive for the last check after the player
    // is gone.
    const auto item = player->currentItem();
    player.reset();
    clock->advance(5);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(item->status(), AVPlayerItemStatus::readyToPlay);
}

TEST(AVPlayer, aFailedItemNeverMovesNorEnds) {
    const test_support::ManualClockScope clock;
    const auto player = std::make_shared<AVPlayer>(mediaURL("noSuchVideo.mp4"));
    int ends = 0;
    // No item is named here, so the count is not tied to this player's item.
    const auto observer = NotificationCenter::defaultCenter().addObserver(
        AVPlayerItemDidPlayToEndTimeNotification, nullptr, nullptr, [&](const Notification&) { ++ends; });
    player->play();
    // Both calls are made on purpose: play sets the rate, but a failed item gets no end timer, and
    // seek returns before it moves the anchor, so the time stays zero.
    player->seek(CMTime::makeWithSeconds(1, 1));
    clock->advance(60);
    EXPECT_EQ(player->currentItem()->status(), AVPlayerItemStatus::failed);
    EXPECT_EQ(player->currentTime(), CMTime::zero());
    EXPECT_EQ(ends, 0);
    NotificationCenter::defaultCenter().removeObserver(observer);
}

}  // namespace
