/*
 * Drives the onboarding flow through taps and a controlled clock, checking both steps from the
 * outside. Each test starts a flow, reaches the controller as the top of its navigation stack, and
 * reads texts, layers and recorded animations. Time moves by explicit amounts, so the stages of
 * the step change can be checked at their exact boundaries. The end of the flow is observed as a
 * count of finishes.
 */
#include <limits>
#include <string>

#include "Assemblys/Modules/BlackOnboard/BlackOnboardViewController.h"
#include "Common/Coordinators/BlackOnboardCoordinator.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Harness/AlteredResources.h"
#include "Harness/FlowStage.h"
#include "Harness/ScreenTest.h"
#include "Resources/R.h"

namespace {
// Repeated here rather than shared with the screen, so a changed text in the screen fails the
// test.
const std::string firstSentence =
    "With the power of Pellum AI, transform your idea and art style into a beautiful \npainting.";

class BlackOnboardScreen : public harness::ScreenTest {
protected:
    void startFlow() {
        // Assigning a new stage replaces the previous one, which lets a test start the flow again
        // within a loop.
        flow = harness::FlowStage::start<BlackOnboardCoordinatorAssembly>(*app.container());
        driver.settle();
    }
    // Gives null if another kind of controller is on top, so callers rely on the onboarding screen
    // being shown.
    std::shared_ptr<BlackOnboardViewController> screen() const {
        return std::dynamic_pointer_cast<BlackOnboardViewController>(flow->navigationController()->topViewController());
    }
    void expectFirstStepTexts() {
        // Upper case because the screen converts the label's own text when it loads.
        EXPECT_EQ(driver.text("titleLabel"), "ART FROM YOUR IMAGINATION");
        EXPECT_EQ(driver.text("subLabel"), firstSentence);
        EXPECT_EQ(driver.text("continueTitleLabel"), "Continue");
    }

    std::unique_ptr<harness::FlowStage> flow;
};
}  // namespace

TEST_F(BlackOnboardScreen, theFirstStepShowsItsTextsInSyncopateAndRobotoMonoOverThePicture) {
    startFlow();
    auto& navigation = *flow->navigationController();
    EXPECT_EQ(navigation.viewControllers().size(), 1u);
    EXPECT_TRUE(navigation.isNavigationBarHidden());
    EXPECT_EQ(navigation.overrideUserInterfaceStyle(), UIUserInterfaceStyle::unspecified);
    // The controller's title, set by the presenter, is separate from the large title label on the
    // screen.
    EXPECT_EQ(screen()->title(), "BlackOnboard");
    expectFirstStepTexts();
    EXPECT_EQ(screen()->titleLabel->font(), R::font::syncopateBold(24));
    EXPECT_EQ(screen()->subLabel->font(), R::font::robotoMonoRegular(14));
    EXPECT_EQ(screen()->continueTitleLabel->font(), R::font::robotoMonoMedium(18));
    EXPECT_EQ(cornerRadius(*screen()->continueView), 30);
    EXPECT_TRUE(screen()->backgroungImageView->image());
    EXPECT_EQ(screen()->girlsImageView->transform(), CGAffineTransform::makeScale(0.5, 0.5));

    const auto& glow = screen()->gradImageView;
    EXPECT_EQ(glow->image()->name(), "Buttons");
    EXPECT_EQ(glow->contentMode(), UIViewContentMode::scaleAspectFill);
    const auto& siblings = screen()->view()->subviews();
    const auto place = [&](const std::shared_ptr<UIView>& view) { return std::ranges::find(siblings, view); };
    // Subviews are ordered from back to front, so the place just before the control is directly
    // behind it.
    EXPECT_EQ(place(glow) + 1, place(screen()->continueView)) << "the glow lies just below the control";
    const auto control = screen()->continueView->frame();
    // The 10 points are the total growth in each dimension, not a margin on each side.
    EXPECT_EQ(glow->frame().size, (CGSize{control.size.width + 10, control.size.height + 10}));
    EXPECT_EQ(glow->center(), screen()->continueView->center());
}

TEST_F(BlackOnboardScreen, theControlStartsPulsingATenthOfASecondAfterLoadAndKeepsOnAfterTheStepChange) {
    startFlow();
    const auto& title = *screen()->continueTitleLabel->layer();
    const auto& glow = *screen()->gradImageView->layer();
    // The pulse is scheduled 0.1 s after loading, and starting the flow does not move the clock
    // that far.
    EXPECT_FALSE(title.animationForKey("pulse"));
    driver.advance(0.1);
    for (const CALayer* layer : {&title, &glow}) {
        const auto pulse = std::dynamic_pointer_cast<const CABasicAnimation>(layer->animationForKey("pulse"));
        ASSERT_TRUE(pulse);
        EXPECT_EQ(pulse->keyPath, "transform.scale");
        EXPECT_EQ(pulse->fromValue, CAValue(0.99));
        EXPECT_EQ(pulse->toValue, CAValue(1.1));
        EXPECT_EQ(pulse->duration, 1);
        EXPECT_EQ(pulse->timingFunction, CAMediaTimingFunction::named(CAMediaTimingFunctionName::easeInEaseOut));
        EXPECT_TRUE(pulse->autoreverses);
        EXPECT_TRUE(pulse->repeatsForever());
    }
    driver.tap("continueView");
    // A minute is far beyond one 2-second cycle, so a pulse with a finite short count would be
    // gone by now.
    driver.advance(60);
    EXPECT_TRUE(title.animationForKey("pulse"));
    EXPECT_TRUE(glow.animationForKey("pulse"));
}

TEST_F(BlackOnboardScreen, theFirstTapDissolvesIntoTheSecondStepThenThePicturesScaleIntoPlaceOneAfterTheOther) {
    startFlow();
    driver.tap("continueView");
    // The step changes at the tap itself, before any time passes; only the dissolve is still to
    // play.
    EXPECT_FALSE(screen()->backgroungImageView->image());
    EXPECT_EQ(driver.text("titleLabel"), "CREATE YOUR OWN VORAV IVARAVU");
    EXPECT_EQ(driver.text("subLabel"), "Create your own Vorav Ivaravu in seconds with Pellum AI technology");
    EXPECT_EQ(driver.text("continueTitleLabel"), "Get Started");
    EXPECT_EQ(screen()->girlFirstImageView->alpha(), 1);
    const auto dissolve = screen()->view()->animationForProperty("transition");
    ASSERT_TRUE(dissolve);
    EXPECT_EQ(dissolve->duration, 0.5);
    EXPECT_TRUE(dissolve->options.contains(UIViewAnimationOptions::transitionCrossDissolve()));
    // The first picture is visible but unscaled, because its scaling waits for the dissolve to
    // complete.
    EXPECT_TRUE(screen()->girlFirstImageView->transform().isIdentity());

    // At 0.5 s the dissolve completes and the first picture's scaling starts. The transform
    // already holds its final value, while the recorded animation carries the duration.
    driver.advance(0.5);
    EXPECT_EQ(screen()->girlFirstImageView->transform(), CGAffineTransform::makeScale(0.55, 0.55));
    EXPECT_EQ(screen()->girlFirstImageView->animationForProperty("transform")->duration, 0.5);
    // The second picture stays hidden until the first has finished scaling.
    EXPECT_EQ(screen()->girlsImageView->alpha(), 0);

    // At 1.0 s the last stage starts, and after another 0.5 s nothing on the picture is animating.
    driver.advance(0.5);
    EXPECT_EQ(screen()->girlsImageView->alpha(), 1);
    EXPECT_TRUE(screen()->girlsImageView->transform().isIdentity());
    EXPECT_EQ(screen()->girlsImageView->animationForProperty("alpha")->duration, 0.5);
    driver.advance(0.5);
    EXPECT_TRUE(screen()->girlsImageView->animatingProperties().empty());
    // One tap changes the step and must not end the flow as well.
    EXPECT_EQ(flow->finishes(), 0);
}

// Once the picture has gone, the screen is in its second step, even while the step change still animates.
TEST_F(BlackOnboardScreen, aTapInTheSecondStepEndsTheFlowOnceEvenDuringTheStepChange) {
    // The delays cover each stage: at once, during the dissolve (0.2), while the first picture
    // scales (0.7), as the last stage ends (1.5), and long afterwards (5.0).
    for (const double secondTapAfter : {0.0, 0.2, 0.7, 1.5, 5.0}) {
        SCOPED_TRACE("second tap after " + std::to_string(secondTapAfter) + " s");
        startFlow();
        driver.tap("continueView");
        driver.advance(secondTapAfter);
        driver.tap("continueView");
        // A third tap checks that repeated taps still count as one finish.
        driver.tap("continueView");
        driver.advance(2);
        EXPECT_EQ(flow->finishes(), 1);
    }
}

TEST_F(BlackOnboardScreen, withoutItsBackgroundPictureTheFirstTapEndsTheFlowAndTheFirstTextsStay) {
    // Removes the picture's file for the length of this test. It must come before the flow starts,
    // since the screen loads the image then.
    harness::AlteredResources resources({{"Images/onboardBackground@3x.png", std::nullopt}});
    startFlow();
    EXPECT_FALSE(screen()->backgroungImageView->image());
    driver.tap("continueView");
    // With no image the screen already counts as being in its second step, so a single tap is
    // enough.
    EXPECT_EQ(flow->finishes(), 1);
    expectFirstStepTexts();
}
