/*
 * Drives the animated benefits screen inside its real coordinator flow, moving the harness clock
 * by hand to land just before and just after the end of the animation. The cases cover a full
 * play, an interrupted play, an animation that cannot be loaded, and the button's position on
 * different devices. Each test calls startFlow first, because screen() and tapContinue() read the
 * flow it stores.
 */
#include <map>
#include <optional>
#include <string>

#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsViewController.h"
#include "Common/Coordinators/AnimationCoordinator.h"
#include "Harness/AlteredResources.h"
#include "Harness/FlowStage.h"
#include "Harness/ScreenTest.h"

namespace {
// The bundled animation's length: 240 frames at 60 a second, the last one shown after 239 frame times.
constexpr double playLength = 239.0 / 60.0;

class AnimatedBenefitsScreen : public harness::ScreenTest {
protected:
    explicit AnimatedBenefitsScreen(harness::AppOptions options = {}) : ScreenTest(std::move(options)) {}

    // A repeated call replaces the flow: the new one is started before the old one is released.
    void startFlow() {
        flow = harness::FlowStage::start<AnimationCoordinatorAssembly>(*app.container());
        driver.settle();
    }
    // Null when the top controller is of another type, so tests that might meet that assert it
    // before use.
    std::shared_ptr<AnimatedBenefitsViewController> screen() const {
        return std::dynamic_pointer_cast<AnimatedBenefitsViewController>(
            flow->navigationController()->topViewController());
    }

    // A tap where the continue button lies: it reaches the button only once the button takes touches.
    void tapContinue() {
        if (screen()->continueButton->isUserInteractionEnabled()) {
            driver.tap("continueButton");
        } else {
            // While the button refuses touches, the tap is aimed at the animation view, at the
            // point of the button's centre.
            driver.tap("animationView", screen()->continueButton->center());
        }
    }

    // A member of the derived fixture, so it is destroyed before the ScreenTest base.
    std::unique_ptr<harness::FlowStage> flow;
};
}  // namespace

TEST_F(AnimatedBenefitsScreen, playsTheAnimationUnderATransparentButtonInTheLightStyle) {
    startFlow();
    auto& navigation = *flow->navigationController();
    // A single controller means the screen is the root of the flow, with nothing to go back to.
    EXPECT_EQ(navigation.viewControllers().size(), 1u);
    EXPECT_EQ(navigation.overrideUserInterfaceStyle(), UIUserInterfaceStyle::unspecified);
    EXPECT_FALSE(navigation.isNavigationBarHidden());
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->title(), "AnimatedBenefits");
    // The light style is set on the screen itself; the navigation controller above stays
    // unspecified.
    EXPECT_EQ(screen()->overrideUserInterfaceStyle(), UIUserInterfaceStyle::light);
    EXPECT_EQ(screen()->animationView->contentMode(), UIViewContentMode::scaleAspectFill);
    EXPECT_TRUE(screen()->animationView->isAnimationPlaying());
    EXPECT_EQ(screen()->continueButton->backgroundColor(), UIColor::clear());
    EXPECT_FALSE(screen()->continueButton->isUserInteractionEnabled());
}

TEST_F(AnimatedBenefitsScreen, continueIgnoresTapsUntilThePlayHasFinishedThenEndsTheFlowOnce) {
    startFlow();
    double elapsed = 0;
    // Points in time from the start, not steps. With a play length of about 3.983 seconds the last
    // is about 3.933, so the clock advances by 0, 1 and then about 2.933.
    for (const double at : {0.0, 1.0, playLength - 0.05}) {
        driver.advance(at - elapsed);
        elapsed = at;
        tapContinue();
    }
    EXPECT_EQ(flow->finishes(), 0);
    // Moves the clock from about 3.933 to 4.033 seconds, just past the end of the play.
    driver.advance(0.1);
    EXPECT_FALSE(screen()->animationView->isAnimationPlaying());
    EXPECT_TRUE(screen()->continueButton->isUserInteractionEnabled());
    tapContinue();
    // The second tap checks that a flow already ended is not counted as finished again.
    tapContinue();
    EXPECT_EQ(flow->finishes(), 1);
}

TEST_F(AnimatedBenefitsScreen, anInterruptedPlayKeepsContinueShut) {
    startFlow();
    driver.advance(1);
    // Stopping ends the play with finished false, so the completion callback leaves the button
    // disabled.
    screen()->animationView->stop();
    // A whole play length more, so the clock is well past the moment at which an undisturbed play
    // would have ended.
    driver.advance(playLength);
    EXPECT_FALSE(screen()->continueButton->isUserInteractionEnabled());
    tapContinue();
    EXPECT_EQ(flow->finishes(), 0);
}

// Without a playable animation there is nothing to wait for: the button shows itself and the flow can still end.
TEST_F(AnimatedBenefitsScreen, aMissingOrDamagedAnimationLeavesAVisibleContinueThatEndsTheFlow) {
    // No content stands for an absent file; the other text is JSON that breaks off inside its
    // layers array and cannot be parsed.
    const std::map<std::string, std::optional<std::string>> cases = {
        {"missing", std::nullopt}, {"damaged", R"({"v":"5.5.2","fr":60,"layers":[)"}};
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // Has to exist before the flow starts, so that the screen loads the altered file; it goes
        // out of scope at the end of each round.
        harness::AlteredResources resources({{"Animations/animatedBenefits.json", content}});
        startFlow();
        EXPECT_FALSE(screen()->animationView->animation());
        EXPECT_TRUE(screen()->continueButton->isUserInteractionEnabled());
        EXPECT_EQ(driver.text("continueButton"), "Continue");
        tapContinue();
        tapContinue();
        EXPECT_EQ(flow->finishes(), 1);
    }
}

namespace {
// A harness device name and the constant expected on the button's constraint once the screen has
// loaded.
struct DeviceCase {
    std::string device;
    CGFloat constant;
};

// The small-phone flags are taken once per process; ctest runs every case in a process of its own.
class AnimatedBenefitsOnDevice : public AnimatedBenefitsScreen, public ::testing::WithParamInterface<DeviceCase> {
protected:
    AnimatedBenefitsOnDevice() : AnimatedBenefitsScreen(options()) {}
    // Runs before the base classes are constructed, which works because it is static and so is
    // GetParam.
    static harness::AppOptions options() {
        harness::AppOptions options;
        options.device = GetParam().device;
        return options;
    }
};
}  // namespace

TEST_P(AnimatedBenefitsOnDevice, theContinueButtonSitsLowerOnThe667And736PointPhones) {
    startFlow();
    EXPECT_EQ(screen()->continueButtonConstraint->constant(), GetParam().constant);
}

// The phones of 667 and 736 points get the 2 set in viewDidLoad; the other two devices keep the
// layout's own -41.
INSTANTIATE_TEST_SUITE_P(Devices, AnimatedBenefitsOnDevice,
                         ::testing::Values(DeviceCase{"phone", -41}, DeviceCase{"phone-667", 2},
                                           DeviceCase{"phone-736", 2}, DeviceCase{"pad", -41}),
                         [](const ::testing::TestParamInfo<DeviceCase>& device) {
                             std::string name = device.param.device;
                             // GoogleTest does not accept dashes in parameter names, so
                             // "phone-667" becomes "phone667".
                             std::erase(name, '-');
                             return name;
                         });
