/*
 * Presents sheets on a manual clock and drives them with taps and drags, checking where they rest,
 * how they leave and which callbacks they get. The fixture shows a screen with a button that
 * counts its taps; a configurable sheet controller records callbacks in order. Expected tops are
 * worked out from the screen height, the content height and the safe area, and tests advance the
 * clock by the sheet's transition time before looking at what follows an animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Automation/AutomationDriver.h"
#include "BottomSheet/BottomSheetController.h"
#include "TestSupport/ManualClockScope.h"

namespace {

// A sheet answering as a small settings sheet does (a fixed 350-point content height, corner radius 20, no grabber),
// with switches for the answers the tests vary; it logs the presenter's calls.
class SheetController : public UIViewController, public BottomSheetPresentable {
    // The view dump prints this name beside the controller's view, and the first test looks for it
    // there.
    NS_RUNTIME_NAME("Orvelle.SheetController")

    BottomSheetHeight shortHeight = BottomSheetHeight::content(350);
    // Equal to the short height by default, so a drag has no second height to go to unless a test
    // changes one of them.
    BottomSheetHeight longHeight = BottomSheetHeight::content(350);
    bool tapDismisses = true;
    bool dragDismisses = true;
    bool interactive = true;
    bool allowsTransitions = true;
    // Callbacks in the order they came, so tests can check sequence and count together.
    std::vector<std::string> events;

    BottomSheetHeight shortFormHeight() const override { return shortHeight; }
    BottomSheetHeight longFormHeight() const override { return longHeight; }
    CGFloat cornerRadius() const override { return 20; }
    CGFloat springDamping() const override { return 0.8; }
    double transitionDuration() const override { return 0.5; }
    // A value unlike the default options, so finding it on the animation proves that the sheet's
    // own answer was used.
    UIViewAnimationOptions transitionAnimationOptions() const override { return {6}; }
    bool allowsDragToDismiss() const override { return dragDismisses; }
    bool allowsTapToDismiss() const override { return tapDismisses; }
    bool isSheetInteractionEnabled() const override { return interactive; }
    bool showsDragIndicator() const override { return false; }
    bool shouldTransition(BottomSheetState) override { return allowsTransitions; }
    void willTransition(BottomSheetState state) override {
        events.push_back(state == BottomSheetState::longForm ? "to long form" : "to short form");
    }
    void sheetWillDismiss() override { events.push_back("will dismiss"); }
    void sheetDidDismiss() override { events.push_back("did dismiss"); }
    void viewDidLoad() override {
        auto close = UIButton::make({20, 20, 80, 44});
        close->setAccessibilityIdentifier("close");
        // Dismisses from the content controller, not from the container around it, to show that
        // the whole presentation goes with it.
        close->onTap([this] { dismiss(true); });
        view()->addSubview(close);
    }
};

class BottomSheetTest : public ::testing::Test {
protected:
    // Declared first, so it is in place before the window and the driver are built and outlives
    // them both.
    test_support::ManualClockScope clock;
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    std::shared_ptr<UIViewController> screen = std::make_shared<UIViewController>();
    std::shared_ptr<SheetController> sheet = std::make_shared<SheetController>();
    platform::AutomationDriver driver;
    // Taps that reached the button on the screen under the sheet.
    int screenTaps = 0;

    void SetUp() override {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        auto menu = UIButton::make({20, 100, 100, 44});
        menu->setAccessibilityIdentifier("menu");
        menu->onTap([this] { ++screenTaps; });
        screen->view()->addSubview(menu);
    }
    // Null when nothing is presented, or when what is presented is not a bottom sheet.
    std::shared_ptr<BottomSheetController> presentation() const {
        return std::dynamic_pointer_cast<BottomSheetController>(screen->presentedViewController());
    }
    // Presents the sheet and lets it come in.
    std::shared_ptr<BottomSheetController> present() {
        presentBottomSheet(*screen, sheet);
        // Equals the sheet's transition duration, so the entry has finished when the container is
        // returned.
        clock->advance(0.5);
        return presentation();
    }
    // Needs a sheet on screen, since the container is dereferenced unchecked. The frame holds the
    // target from the moment an animation starts, not the place drawn at that time.
    CGFloat sheetTop() const { return presentation()->sheetView()->frame().minY(); }
    // Drags the sheet from 20 points below its top by `distance` points (down when positive).
    void dragSheet(CGFloat distance) { driver.drag("bottomSheetView", {195, 20}, {195, 20 + distance}); }
};

// 844-point screen, 34-point bottom safe area.
constexpr CGFloat settingsTop = 844 - 350 - 34;

// The top is 844 - 350 - 34 = 460, which leaves a sheet 384 points high. The frame already has
// these values before the clock moves, while the animation carries the starting point.
TEST_F(BottomSheetTest, slidesUpWithItsSpringOverTheDimmedScreen) {
    bool cameIn = false;
    presentBottomSheet(*screen, sheet, [&] { cameIn = true; });
    const auto container = presentation();
    ASSERT_TRUE(container);
    EXPECT_EQ(container->sheet(), sheet);
    EXPECT_EQ(sheet->parent(), container);
    EXPECT_EQ(sheet->presentingViewController(), screen);
    EXPECT_EQ(screen->view()->window(), window);  // the screen stays under the sheet

    const auto& sheetView = container->sheetView();
    EXPECT_EQ(sheetView->frame(), (CGRect{0, settingsTop, 390, 844 - settingsTop}));
    const auto slide = sheetView->animationForProperty("frame");
    ASSERT_TRUE(slide);
    // The slide begins with the sheet's top at the bottom edge of the 844-point screen.
    EXPECT_EQ(std::get<CGRect>(*slide->from).minY(), 844);
    EXPECT_EQ(slide->duration, 0.5);
    EXPECT_EQ(slide->springDamping, 0.8);
    EXPECT_EQ(slide->options.rawValue, 6u);
    EXPECT_TRUE(container->dimmingView()->animationForProperty("alpha"));
    EXPECT_EQ(container->dimmingView()->backgroundColor(), UIColor::black().withAlphaComponent(0.6));
    EXPECT_EQ(sheetView->layer()->cornerRadius(), 20);
    EXPECT_EQ(sheetView->layer()->maskedCorners(), CACornerMask::minXMinY() | CACornerMask::maxXMinY());
    EXPECT_EQ(container->dragIndicatorView(), nullptr);
    EXPECT_EQ(sheet->view()->frame(), sheetView->bounds());

    // Half of the 0.5 s transition: the completion must not have run yet, and the second half
    // brings it.
    clock->advance(0.25);
    EXPECT_FALSE(cameIn);
    clock->advance(0.25);
    EXPECT_TRUE(cameIn);

    const auto dump = driver.dumpText();
    EXPECT_NE(dump.find("BottomSheetView #bottomSheetView (0 460 390 384)\n      UIView <Orvelle.SheetController> "
                        "(0 0 390 384)"),
              std::string::npos)
        << dump;
}

// The same two callbacks, once each and in this order, are expected whichever way the sheet
// leaves. The drag of 250 points ends at 460 + 250 = 710, beyond the dismissal limit of 652.
TEST_F(BottomSheetTest, everyWayOutDismissesWithTheCallbacks) {
    const auto leave = std::vector<std::pair<const char*, std::function<void()>>>{
        {"its own close button", [this] { driver.tap("close"); }},
        {"a tap outside", [this] { driver.tap("bottomSheetDimmingView"); }},
        {"a drag down", [this] { dragSheet(250); }},
    };
    for (const auto& [way, act] : leave) {
        SCOPED_TRACE(way);
        // Each round needs a new sheet, because the event list of the previous one is already
        // filled.
        sheet = std::make_shared<SheetController>();
        present();
        act();
        // Lets the dismissal run out, as the checks below expect the sheet to be off the window.
        driver.settle();
        EXPECT_EQ(screen->presentedViewController(), nullptr);
        EXPECT_EQ(sheet->view()->window(), nullptr);
        EXPECT_EQ(sheet->events, (std::vector<std::string>{"will dismiss", "did dismiss"}));
    }
}

TEST_F(BottomSheetTest, aSheetThatRefusesTapOrDragDismissalStays) {
    sheet->tapDismisses = false;
    sheet->dragDismisses = false;
    present();
    driver.tap("bottomSheetDimmingView");
    // Ends at 760, past the limit of 652, so it is the sheet's refusal and not the distance that
    // keeps it up.
    dragSheet(300);
    EXPECT_EQ(screenTaps, 0);  // the dimmed screen takes no taps either
    EXPECT_EQ(presentation()->sheet(), sheet);
    EXPECT_TRUE(presentation()->sheetView()->animationForProperty("frame"));  // springs back
    clock->advance(0.5);
    EXPECT_EQ(sheetTop(), settingsTop);
    EXPECT_TRUE(sheet->events.empty());
}

// Dragging 100 points down ends at 560, short of 652, so the sheet returns. Dragging up is stopped
// at the long form's top, which is also 460 here. As both forms are equal, the state stays short
// and there is neither a transition nor a tick.
TEST_F(BottomSheetTest, aShortDragSpringsBackAndDraggingUpNeverMakesItTaller) {
    present();
    dragSheet(100);
    EXPECT_EQ(sheetTop(), settingsTop);
    dragSheet(-300);
    EXPECT_EQ(sheetTop(), settingsTop);
    EXPECT_EQ(presentation()->state(), BottomSheetState::shortForm);
    EXPECT_EQ(presentation()->hapticFeedbackCount(), 0);
    EXPECT_TRUE(sheet->events.empty());
}

// The tops are 844 - 300 - 34 = 510 for the short form and 47 + 20 = 67 for the long one, where 47
// is the top safe area.
TEST_F(BottomSheetTest, aDragMovesASheetWithTwoHeightsBetweenThem) {
    sheet->shortHeight = BottomSheetHeight::content(300);
    sheet->longHeight = BottomSheetHeight::maximum();
    present();
    const CGFloat shortTop = 844 - 300 - 34;
    const CGFloat longTop = 47 + 20;
    EXPECT_EQ(sheetTop(), shortTop);

    // Moves up by 443 - 30 = 413 points, to 97. That is 30 from the long form and 413 from the
    // short one, so the sheet settles at the long form.
    dragSheet(-(shortTop - longTop) + 30);
    clock->advance(0.5);
    EXPECT_EQ(presentation()->state(), BottomSheetState::longForm);
    EXPECT_EQ(sheetTop(), longTop);
    EXPECT_EQ(presentation()->hapticFeedbackCount(), 1);
    dragSheet(-200);  // anchored at the long form
    EXPECT_EQ(sheetTop(), longTop);

    sheet->allowsTransitions = false;
    // Ends exactly on the short form's top, 510, and above the dismissal limit of 510 + 334 / 2 =
    // 677. The short form is nearest, but the sheet refuses the change and springs back.
    dragSheet(shortTop - longTop);
    clock->advance(0.5);
    EXPECT_EQ(presentation()->state(), BottomSheetState::longForm);
    EXPECT_EQ(sheetTop(), longTop);
    // The refused change must not be announced, so the first transition stays the sole entry.
    EXPECT_EQ(sheet->events, std::vector<std::string>{"to long form"});
}

// The container's root view has interaction turned off, which takes its subviews out of touch
// handling as well, so the tap lands on the button below.
TEST_F(BottomSheetTest, withoutInteractionTouchesReachTheScreenUnderneath) {
    sheet->interactive = false;
    present();
    driver.tap("menu");
    EXPECT_EQ(screenTaps, 1);
}

// The defaults apply: the maximum height stops at the top offset, 47 + 20 = 67, and the grabber
// shows because the corners are rounded. On the 390-point width it starts at (390 - 36) / 2 = 177.
TEST_F(BottomSheetTest, aControllerWithoutAnswersGetsATallSheetWithAGrabber) {
    auto plain = std::make_shared<UIViewController>();
    presentBottomSheet(*screen, plain);
    const auto container = presentation();
    ASSERT_TRUE(container);
    EXPECT_EQ(container->sheetView()->frame().minY(), 47 + 20);
    EXPECT_EQ(container->sheetView()->layer()->cornerRadius(), 10);
    ASSERT_TRUE(container->dragIndicatorView());
    EXPECT_EQ(container->dragIndicatorView()->frame(), (CGRect{177, 8, 36, 5}));
    // Dismissed without animation, so the presentation is gone at once and the clock need not
    // move.
    plain->dismiss(false);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

}  // namespace
