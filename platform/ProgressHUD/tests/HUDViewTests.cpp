/*
 * Checks the HUD's layout, progress, dismissal timing and touch blocking on a real view tree. The
 * fixture puts a button on a screen in a key window; its tests show the HUD over that screen and
 * read the result from the views or through the automation driver. Because the clock is moved by
 * hand, a fade or a delay can be examined halfway.
 */
#include <gtest/gtest.h>

#include <string>

#include "Automation/AutomationDriver.h"
#include "ProgressHUD/HUDView.h"
#include "TestSupport/ManualClockScope.h"

namespace {

// A screen with a button, on a stopped clock.
class HUDViewTest : public ::testing::Test {
protected:
    // Declared first, so it is in place before the window and the HUD are made and goes away after
    // them.
    test_support::ManualClockScope clock;
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    std::shared_ptr<UIViewController> screen = std::make_shared<UIViewController>();
    std::shared_ptr<HUDView> hud = HUDView::make(HUDStyle::dark);
    platform::AutomationDriver driver;
    int taps = 0;

    void SetUp() override {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        auto button = UIButton::make({20, 100, 100, 44});
        button->setAccessibilityIdentifier("save");
        button->onTap([this] { ++taps; });
        screen->view()->addSubview(button);
    }
    bool onScreen() const { return hud->superview() == screen->view(); }
};

TEST_F(HUDViewTest, showsItsTextsAndIndicatorInABoxOverTheWholeView) {
    hud->setVibrancyEnabled(true);
    hud->setIndicatorView(std::make_shared<HUDPieIndicatorView>());
    hud->detailTextLabel()->setText("0% complete");
    hud->textLabel()->setText("Saving");
    hud->show(screen->view());

    EXPECT_TRUE(hud->isVisible());
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(hud->frame(), screen->view()->bounds());
    // The clock has not moved since show, so the fade is still running.
    const auto fade = hud->animationForProperty("alpha");
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->duration, HUDView::fadeDuration);
    EXPECT_EQ(hud->textLabel()->textColor(), UIColor::white());

    const auto dump = driver.dumpText();
    EXPECT_NE(dump.find("HUDView (0 0 390 844) [dark, vibrancy]"), std::string::npos) << dump;
    // The box is as wide as its widest text, the detail (92 points in the 15-point system font), and 20 points of
    // padding on either side; the indicator is centred in it.
    EXPECT_NE(dump.find("HUDPieIndicatorView (41 20 50 50) [pie 0%]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Saving\""), std::string::npos);
    EXPECT_NE(dump.find("\"0% complete\""), std::string::npos);

    // The box is centred, with the indicator above the text above the detail text.
    const CGRect box = hud->boxView()->frame();
    EXPECT_EQ(box.midX(), 195);
    EXPECT_EQ(box.midY(), 422);
    EXPECT_LT(hud->indicatorView()->frame().maxY(), hud->textLabel()->frame().minY());
    EXPECT_LT(hud->textLabel()->frame().maxY(), hud->detailTextLabel()->frame().minY());
}

TEST_F(HUDViewTest, aLongerTextWidensTheBoxAndAnAbsentOneTakesNoRoom) {
    hud->textLabel()->setText("Saving");
    hud->show(screen->view(), false);
    driver.settle();
    const CGRect before = hud->boxView()->frame();
    // Only the label is changed: the HUD learns of it through the box's setNeedsLayout.
    hud->detailTextLabel()->setText("A detail text much wider than the box");
    driver.settle();
    EXPECT_GT(hud->boxView()->frame().width(), before.width());
    hud->detailTextLabel()->setText(std::nullopt);
    driver.settle();
    EXPECT_EQ(hud->boxView()->frame(), before);
    EXPECT_TRUE(hud->detailTextLabel()->isHidden());
}

TEST_F(HUDViewTest, thePieShowsAnimatedProgress) {
    auto pie = std::make_shared<HUDPieIndicatorView>();
    hud->setIndicatorView(pie);
    hud->show(screen->view());
    hud->setProgress(0.25f, true);
    // The new value counts at once, while the layer animation still runs from 0.
    EXPECT_EQ(hud->progress(), 0.25f);
    EXPECT_EQ(pie->accessibilityValue(), "pie 25%");
    const auto animation = std::dynamic_pointer_cast<const CABasicAnimation>(pie->layer()->animationForKey("progress"));
    ASSERT_TRUE(animation);
    // Both 0 and 0.25 are exact in float and double, so plain equality holds.
    EXPECT_EQ(std::get<double>(*animation->fromValue), 0);
    EXPECT_EQ(std::get<double>(*animation->toValue), 0.25);
    clock->advance(HUDIndicatorView::progressAnimationDuration);
    EXPECT_FALSE(pie->layer()->animationForKey("progress"));

    // setProgress clamps 1.5 to 1, hence 100%.
    hud->setProgress(1.5f, false);
    EXPECT_EQ(pie->accessibilityValue(), "pie 100%");
    // A new indicator starts from nothing.
    hud->setIndicatorView(std::make_shared<HUDPieIndicatorView>());
    EXPECT_EQ(hud->progress(), 0);
    hud->setIndicatorView(nullptr);
    // Without an indicator the value is dropped and progress() answers 0.
    hud->setProgress(0.5f);
    EXPECT_EQ(hud->progress(), 0);
}

TEST_F(HUDViewTest, theSuccessFormDismissesItselfAfterItsDelay) {
    hud->show(screen->view());
    hud->setIndicatorView(std::make_shared<HUDSuccessIndicatorView>());
    hud->textLabel()->setText("Done");
    hud->dismissAfterDelay(2);
    // Still 0.25 seconds short of the delay; the next step completes it.
    clock->advance(1.75);
    EXPECT_TRUE(hud->isVisible());
    clock->advance(0.25);
    EXPECT_FALSE(hud->isVisible());
    EXPECT_TRUE(onScreen());  // fading out
    // alpha() gives the fade's end value at once; only leaving the view waits for the fade to
    // finish.
    EXPECT_EQ(hud->alpha(), 0);
    clock->advance(HUDView::fadeDuration);
    EXPECT_FALSE(onScreen());
}

TEST_F(HUDViewTest, showingAgainCancelsAWaitingOrFadingDismissal) {
    hud->show(screen->view());
    hud->dismissAfterDelay(2);
    clock->advance(1);
    hud->show(screen->view());
    // Six seconds in all, well past the delay of 2; the second show made that timer stale.
    clock->advance(5);
    EXPECT_TRUE(hud->isVisible());
    EXPECT_TRUE(onScreen());

    hud->dismiss();
    // Stops at 0.2 of the 0.4 seconds. The show that follows starts its own fade-in, and the full
    // 0.4 after it passes the old fade's end, whose completion must then leave the HUD in place.
    clock->advance(HUDView::fadeDuration / 2);
    hud->show(screen->view());
    clock->advance(HUDView::fadeDuration);
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(hud->alpha(), 1);
}

TEST_F(HUDViewTest, dismissingWithoutAnimationLeavesAtOnceAndTwiceDoesNothingMore) {
    hud->dismiss();  // never shown
    hud->show(screen->view(), false);
    EXPECT_EQ(hud->alpha(), 1);
    hud->dismiss(false);
    EXPECT_FALSE(onScreen());
    EXPECT_FALSE(hud->isVisible());
    // The HUD is no longer visible, so dismiss returns before it touches anything.
    hud->dismiss(false);
    EXPECT_FALSE(onScreen());
}

TEST_F(HUDViewTest, takesTheTapsOfTheViewItCoversWhileShown) {
    hud->show(screen->view(), false);
    // The HUD covers the button, so the driver refuses the tap with an error.
    EXPECT_THROW(driver.tap("save"), platform::AutomationError);
    hud->dismiss(false);
    driver.tap("save");
    // One, not two: the refused tap never reached the button.
    EXPECT_EQ(taps, 1);
}

// Needs no window: the HUD is examined as make() built it, without being shown.
TEST(HUDViewStyle, theLightStyleHasDarkContent) {
    const auto hud = HUDView::make(HUDStyle::light);
    EXPECT_EQ(hud->style(), HUDStyle::light);
    EXPECT_EQ(hud->textLabel()->textColor(), UIColor::black());
    EXPECT_EQ(hud->indicatorView()->tintColor(), UIColor::black());
    EXPECT_EQ(hud->indicatorView()->accessibilityValue(), "spinning");
    EXPECT_EQ(hud->boxView()->effect()->style, UIBlurEffectStyle::light);
    // Vibrancy is off by default, so the style stands alone.
    EXPECT_EQ(hud->accessibilityValue(), "light");
}

}  // namespace
