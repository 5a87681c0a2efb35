/*
 * Checks that the driver's waits end as soon as the awaited element shows or goes, and fail at
 * their deadline. A fixture hides a label reading "Ready" on the shown screen; the tests queue
 * main-queue work that reveals or hides it, then wait and compare the clock with the start time.
 * The last test does without the fixture and waits on the real clock.
 */
#include <gtest/gtest.h>

#include "Automation/tests/DriverTest.h"
#include "Dispatch/DispatchQueue.h"

namespace {
class WaitTests : public DriverTest {
protected:
    std::shared_ptr<UIViewController> screen = std::make_shared<UIViewController>();
    std::shared_ptr<UILabel> label = UILabel::make({20, 100, 200, 20});
    // Sum of the seconds handed to the clock follower, to compare with how far the clock itself
    // moved.
    double followed = 0;

    WaitTests() {
        show(screen);
        label->setText("Ready");
        label->setHidden(true);
        screen->view()->addSubview(label);
        driver.addClockFollower([this](double seconds) { followed += seconds; });
    }
    // The block holds its own reference to the label, so it needs nothing else of the fixture when
    // it runs.
    void revealAfter(double seconds) {
        DispatchQueue::main().asyncAfter(DispatchTime::now() + seconds, [label = label] { label->setHidden(false); });
    }
    double elapsed(DispatchTime since) const { return clock->now() - since; }
};
}  // namespace

TEST_F(WaitTests, onTheManualClockAWaitMovesTheClockTimerByTimerAndStopsWhenTheElementShows) {
    const auto start = clock->now();
    // An empty timer before the reveal gives the wait a stop at 1 s where the label is still
    // hidden, so it has to go on to 3 s.
    DispatchQueue::main().asyncAfter(start + 1, [] {});
    revealAfter(3);
    // Would change the text if the wait ran past the reveal, which the last check would catch.
    DispatchQueue::main().asyncAfter(start + 7, [label = label] { label->setText("Too late"); });
    driver.waitFor("Ready");
    EXPECT_DOUBLE_EQ(elapsed(start), 3);
    EXPECT_DOUBLE_EQ(followed, 3);
    EXPECT_EQ(label->text(), "Ready");
}

// The reveal hops from a global queue to the main queue and takes no clock time. Had the wait
// moved the clock first, the timer at 5 s could fire and elapsed would not be 0.
TEST_F(WaitTests, workInFlightInRealTimeEndsBeforeTheClockMoves) {
    const auto start = clock->now();
    DispatchQueue::main().asyncAfter(start + 5, [label = label] { label->setText("Timed out"); });
    DispatchQueue::global().async([label = label] {
        DispatchQueue::main().async([label] { label->setHidden(false); });
    });
    driver.waitFor("Ready");
    EXPECT_EQ(elapsed(start), 0);
}

// The times add up along one clock: the first wait fails at 4 s, the second at 4.5 s, the third
// succeeds at 6 s when the label shows, the fourth fails at 7 s.
TEST_F(WaitTests, aWaitFailsAtItsDeadlineOnTheClockSayingWhatTheScreenShows) {
    const auto start = clock->now();
    revealAfter(6);
    EXPECT_EQ(failureOf([&] { driver.waitFor("Ready", 4); }),
              "'Ready' did not appear within 4 s: UILabel is hidden; the screen shows: nothing");
    EXPECT_DOUBLE_EQ(elapsed(start), 4);
    EXPECT_EQ(failureOf([&] { driver.waitFor("Done", 0.5); }),
              "'Done' did not appear within 0.5 s: No view matches 'Done'; the screen shows: nothing");

    driver.waitFor("Ready", 2);
    DispatchQueue::main().asyncAfter(DispatchTime::now() + 2, [label = label] { label->setHidden(true); });
    EXPECT_EQ(failureOf([&] { driver.waitUntilGone("Ready", 1); }),
              "'Ready' (UILabel) is still shown after 1 s; the screen shows: \"Ready\"");
    // The label hides at 6 + 2 = 8 s, exactly this wait's deadline of 7 + 1, and that still counts
    // as in time.
    driver.waitUntilGone("Ready", 1);
    EXPECT_DOUBLE_EQ(elapsed(start), 8);
}

TEST(WaitOnTheRealClock, waitsInRealTimeAndRefusesToMoveTheClock) {
    platform::Clock::setCurrent(std::make_shared<platform::RealClock>());
    const auto window = std::make_shared<UIWindow>();
    window->setRootViewController(std::make_shared<UIViewController>());
    window->makeKeyAndVisible();
    DispatchQueue::main().async([window] {
        auto label = UILabel::make({0, 100, 100, 20});
        label->setText("Shown");
        window->rootViewController()->view()->addSubview(label);
    });
    platform::AutomationDriver driver;
    driver.waitFor("Shown");
    EXPECT_EQ(test_support::failureOf<platform::AutomationError>([&] { driver.advance(1); }),
              "Moving the clock needs the manual clock (setting \"clock\" = \"manual\")");
}
