/*
 * Checks the driver's taps, drags, text entry, alerts, prompts and dumps against a live view tree.
 * ScreenController lays out views that differ in how a tap on them ends and records in `events`
 * what reached them; tests then compare that list, the state of a view or the failure text. The
 * fixture shows the controller inside a navigation controller before a test body runs, so that
 * pushes and back swipes have a stack to work on. Tests that need a gesture of their own add
 * another view to the same screen.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Automation/tests/DriverTest.h"

namespace {
// A screen with a button, a tappable view holding a label, a text view and a covered button.
class ScreenController : public UIViewController {
    NS_RUNTIME_NAME("Orvelle.ScreenController")
    std::vector<std::string> events;
    // Kept as members because tests reach these two views directly: one for its superview, the
    // other for its text and focus.
    std::shared_ptr<UIButton> hiddenButton;
    std::shared_ptr<UITextView> textView;

    // The views end at y = 600, which leaves the lower part of the screen free for the pads,
    // handles and pagers that later tests add.
    void viewDidLoad() override {
        const auto& root = view();
        auto button = UIButton::make({20, 100, 100, 44});
        button->setAccessibilityIdentifier("go");
        button->setTitle("Go", UIControl::State::normal);
        button->onTap([this] { events.push_back("go"); });
        root->addSubview(button);

        auto tile = UIView::make({20, 200, 200, 60});
        tile->setAccessibilityIdentifier("tile");
        tile->addTapGesture([this] { events.push_back("tile"); });
        auto caption = UILabel::make({10, 10, 100, 20});
        caption->setText("Avatars");
        tile->addSubview(caption);
        root->addSubview(tile);

        hiddenButton = UIButton::make({20, 300, 100, 44});
        hiddenButton->setAccessibilityIdentifier("hidden");
        hiddenButton->setHidden(true);
        root->addSubview(hiddenButton);

        auto covered = UIButton::make({20, 400, 100, 44});
        covered->setAccessibilityIdentifier("covered");
        covered->onTap([this] { events.push_back("covered"); });
        root->addSubview(covered);
        // Added after the covered button, so it lies on top: its y range of 380 to 480 encloses
        // the button's 400 to 444. It has no gesture of its own, so a tap on it is passed up the
        // responder chain.
        auto cover = UIView::make({0, 380, 390, 100});
        cover->setAccessibilityIdentifier("cover");
        root->addSubview(cover);

        textView = std::make_shared<UITextView>(CGRect(20, 500, 300, 100));
        textView->setAccessibilityIdentifier("prompt");
        root->addSubview(textView);
    }
    // Touches that no control or gesture recogniser handles arrive here. Ending the editing makes
    // the text view give up first responder, which the tap on the cover checks.
    void touchesBegan(const UITouches&, const UIEvent*) override {
        events.push_back("touches");
        view()->endEditing(true);
    }
};

class DriverTests : public DriverTest {
protected:
    // `screen` has a default initializer, which runs before the constructor body, so it is set by
    // the time it is used here although it is declared below.
    DriverTests() { show(UINavigationController::make(screen)); }
    std::shared_ptr<ScreenController> screen = std::make_shared<ScreenController>();
};
}  // namespace

TEST_F(DriverTests, tapsReachControlsGestureRecognisersAndTheResponderChain) {
    // A query can name a view by identifier, title or label text, so these four taps reach just
    // two handlers, twice each.
    driver.tap("go");
    driver.tap("Go");  // by its title
    driver.tap("Avatars");  // a label takes no touches: the tile under it gets the tap
    driver.tap("tile");
    EXPECT_EQ(screen->events, (std::vector<std::string>{"go", "go", "tile", "tile"}));

    // Emptied so that the next comparison sees only what the tap on the cover adds.
    screen->events.clear();
    driver.type("prompt", "hi");
    EXPECT_EQ(screen->textView->text(), "hi");
    EXPECT_TRUE(screen->textView->isFirstResponder());
    // Typing goes on where type() left off: "hi" becomes "hi thére", and the two backspaces then
    // take off "re".
    driver.typeFocused(" thére");
    driver.backspace(2);
    EXPECT_EQ(screen->textView->text(), "hi thé");
    EXPECT_EQ(driver.text("prompt"), "hi thé");
    driver.tap("cover");  // nothing there handles a tap: the touches travel up to the controller
    EXPECT_EQ(screen->events, (std::vector<std::string>{"touches"}));
    EXPECT_FALSE(screen->textView->isFirstResponder());
    // rfind() with position 0 can match only at the start, so a result of 0 means that the message
    // begins with this text. The list of views after it is not compared.
    EXPECT_EQ(failureOf([&] { driver.typeFocused("x"); }).rfind("No text view is being edited; the screen shows:", 0),
              0u);
}

TEST_F(DriverTests, refusesToTapHiddenCoveredOrMissingViewsSayingWhatTheScreenShows) {
    // The list goes by visibility, not by whether a tap would get through: #covered is in it and
    // #hidden is not. A view without an identifier appears by its text alone, as "Avatars" does.
    const std::string screenShows =
        "; the screen shows: #go \"Go\", #tile, \"Avatars\", #covered, #cover, #prompt";
    EXPECT_EQ(failureOf([&] { driver.tap("hidden"); }), "'hidden' (UIButton #hidden) is hidden" + screenShows);
    // The point is the middle of the button in window coordinates: 20 + 100 / 2 = 70 and 400 + 44
    // / 2 = 422.
    EXPECT_EQ(failureOf([&] { driver.tap("covered"); }),
              "'covered' (UIButton #covered) is covered at (70 422) by UIView #cover");
    EXPECT_EQ(failureOf([&] { driver.tap("nowhere"); }), "No view matches 'nowhere'" + screenShows);
    EXPECT_TRUE(screen->events.empty());
    // The superview is the controller's root view. With its alpha at 0 everything below it counts
    // as hidden, so even the button that was tappable before is refused and the list is empty.
    screen->hiddenButton->superview()->setAlpha(0);
    EXPECT_EQ(failureOf([&] { driver.tap("go"); }), "'go' (UIButton #go) is hidden; the screen shows: nothing");
}

TEST_F(DriverTests, tapsAtAPointOfTheElement) {
    std::vector<CGPoint> taps;
    const auto pad = UIView::make({0, 650, 390, 100});
    pad->setAccessibilityIdentifier("pad");
    const auto recognizer = std::make_shared<UITapGestureRecognizer>(
        [&](UIGestureRecognizer& tap) { taps.push_back(tap.location(pad)); });
    pad->addGestureRecognizer(recognizer);
    screen->view()->addSubview(pad);
    driver.tap("pad", CGPoint{30, 40});
    // Without a point the tap lands in the middle of the 390 by 100 pad, at (195, 50).
    driver.tap("pad");
    EXPECT_EQ(taps, (std::vector<CGPoint>{{30, 40}, {195, 50}}));
    // The given point is local to the pad, while the message uses window coordinates: 650 + 400 =
    // 1050, below the window's bottom edge at 844.
    EXPECT_EQ(failureOf([&] { driver.tap("pad", CGPoint{30, 400}); }),
              "'pad' (UIView #pad) takes no touches at (30 1050)");
}

TEST_F(DriverTests, dragsAPanGestureInTenMovesOverItsDurationOnTheClock) {
    std::vector<std::pair<UIGestureRecognizerState, CGFloat>> pans;
    const auto handle = UIView::make({100, 650, 50, 50});
    handle->setAccessibilityIdentifier("handle");
    handle->addGestureRecognizer(std::make_shared<UIPanGestureRecognizer>([&](UIGestureRecognizer& recognizer) {
        pans.emplace_back(recognizer.state(), recognizer.location(handle->superview()).x);
    }));
    screen->view()->addSubview(handle);
    double followed = 0;
    // A follower is handed the seconds by which the driver moves the clock, so their sum must
    // equal the clock's own advance.
    driver.addClockFollower([&](double seconds) { followed += seconds; });
    const auto before = clock->now();
    // The points are local to the handle: 100 points to the right in ten moves over 2 seconds
    // makes 10 points and 0.2 seconds a move.
    driver.drag("handle", {25, 25}, {125, 25}, 2);
    EXPECT_DOUBLE_EQ(clock->now() - before, 2);
    EXPECT_DOUBLE_EQ(followed, 2);
    // One `began`, ten `changed` and one `ended`. The pan begins at the touch-down point, x = 100
    // + 25 = 125, and change number n lies at 125 + 10n, so pans[5] is at 175 and the last change
    // at 225, where the finger lifts.
    ASSERT_EQ(pans.size(), 12u);
    EXPECT_EQ(pans.front(), std::make_pair(UIGestureRecognizerState::began, 125.0));
    EXPECT_EQ(pans[5], std::make_pair(UIGestureRecognizerState::changed, 175.0));
    EXPECT_EQ(pans.back(), std::make_pair(UIGestureRecognizerState::ended, 225.0));
}

TEST_F(DriverTests, aSwipeTurnsAPagerByOnePageAndStopsAtItsEnd) {
    const auto pager = std::make_shared<UIScrollView>(CGRect(0, 620, 300, 200));
    pager->setAccessibilityIdentifier("pager");
    pager->setContentSize({900, 200});
    pager->setPagingEnabled(true);
    screen->view()->addSubview(pager);
    // Content 900 wide in a pager 300 wide gives pages at 0, 300 and 600. The third swipe to the
    // left stays at 600 because there is no further page, and the swipe up leaves x at 300.
    const std::pair<platform::SwipeDirection, CGFloat> swipes[] = {
        {platform::SwipeDirection::left, 300}, {platform::SwipeDirection::left, 600},
        {platform::SwipeDirection::left, 600}, {platform::SwipeDirection::right, 300},
        {platform::SwipeDirection::up, 300}};
    for (const auto& [direction, offset] : swipes) {
        driver.swipe("pager", direction);
        EXPECT_EQ(pager->contentOffset().x, offset);
    }
}

// The desktop window's mouse, as a finger on the window.
TEST_F(DriverTests, aFingerOnTheWindowTapsDragsAndSwipesBack) {
    // Converting to a null view gives window coordinates, which the touch calls take. (100, 30) is
    // the middle of the tile.
    const CGPoint onTile = driver.find("tile")->convert(CGPoint{100, 30}, nullptr);
    driver.touchDown(onTile);
    driver.touchMove({onTile.x + 3, onTile.y});  // within the slop: still a tap
    driver.touchUp({onTile.x + 3, onTile.y});
    EXPECT_EQ(screen->events, (std::vector<std::string>{"tile"}));

    std::vector<UIGestureRecognizerState> pans;
    const auto handle = UIView::make({100, 650, 50, 50});
    handle->addGestureRecognizer(std::make_shared<UIPanGestureRecognizer>(
        [&](UIGestureRecognizer& recognizer) { pans.push_back(recognizer.state()); }));
    screen->view()->addSubview(handle);
    const CGPoint onHandle = handle->convert(CGPoint{25, 25}, nullptr);
    driver.touchDown(onHandle);
    driver.touchMove({onHandle.x, onHandle.y - 30});
    driver.touchUp({onHandle.x, onHandle.y - 60});
    // The finger travels 60 points in two steps of 30, each of which is reported as a change. The
    // second one comes from touchUp() itself, whose point the finger had not reached before.
    EXPECT_EQ(pans, (std::vector{UIGestureRecognizerState::began, UIGestureRecognizerState::changed,
                                 UIGestureRecognizerState::changed, UIGestureRecognizerState::ended}));

    const auto navigation = screen->navigationController();
    navigation->pushViewController(std::make_shared<UIViewController>(), true);
    driver.touchDown({200, 400});  // not from the edge: no way back
    driver.touchUp({390, 400});
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    // The same rightward movement pops the pushed controller once it starts 5 points from the left
    // edge.
    driver.touchDown({5, 400});
    driver.touchMove({100, 400});
    driver.touchUp({200, 400});
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(DriverTests, swipesBackAndAnswersAlertsAndPrompts) {
    const auto navigation = screen->navigationController();
    navigation->pushViewController(std::make_shared<UIViewController>(), true);
    driver.swipeBack();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    // Only the root controller is left on the stack, so there is nothing to go back to.
    EXPECT_THROW(driver.swipeBack(), platform::AutomationError);

    std::vector<std::string> answers;
    const auto alert = UIAlertController::make("Saving failed", "Allow access", UIAlertController::Style::alert);
    alert->addAction(UIAlertAction::make("Not now", UIAlertAction::Style::cancel));
    alert->addAction(UIAlertAction::make("Settings", UIAlertAction::Style::default_,
                                         [&](UIAlertAction&) { answers.push_back("settings"); }));
    screen->present(alert, true);
    // The failed lookup leaves the alert up, so the next command can still answer it. Tapping an
    // action that exists runs its handler and dismisses the alert.
    EXPECT_EQ(failureOf([&] { driver.tapAlertAction("Later"); }),
              "The alert 'Saving failed' has no action 'Later' (it has: Not now, Settings)");
    driver.tapAlertAction("Settings");
    EXPECT_FALSE(screen->presentedViewController());

    // A prompt stays pending until one of its listed choices is given. "maybe" is not among them,
    // so it throws without using up the prompt, and "deny" is still accepted afterwards.
    platform::SystemPrompts::ask("photos", "Allow access to your photos?", {"allow", "deny"},
                                 [&](const std::string& choice) { answers.push_back(choice); });
    EXPECT_NE(driver.dumpText().find("prompt photos \"Allow access to your photos?\" [allow | deny]"), std::string::npos);
    EXPECT_THROW(driver.answerPrompt("photos", "maybe"), platform::AutomationError);
    driver.answerPrompt("photos", "deny");
    EXPECT_EQ(answers, (std::vector<std::string>{"settings", "deny"}));

    // A prompt of an app that has ended goes with it, unanswered.
    platform::SystemPrompts::ask("photos", "Allow access to your photos?", {"allow", "deny"},
                                 [&](const std::string& choice) { answers.push_back("late " + choice); });
    platform::SystemPrompts::dismissAll();
    EXPECT_TRUE(platform::SystemPrompts::pending().empty());
    EXPECT_THROW(driver.answerPrompt("photos", "allow"), platform::AutomationError);

    // An override named "prompt-" followed by the prompt's name answers it without a call to
    // answerPrompt(). Its handler has run by the time settle() returns.
    platform::Settings::shared().override("prompt-tracking", "allow");
    platform::SystemPrompts::ask("tracking", "Allow tracking?", {"allow", "deny"},
                                 [&](const std::string& choice) { answers.push_back("tracking " + choice); });
    driver.settle();
    // The settings object is shared by the process, so the override is taken back before another
    // test can ask for tracking.
    platform::Settings::shared().removeOverride("prompt-tracking");
    // The list also shows that the dismissed prompt never ran its handler, which would have added
    // an entry starting with "late ".
    EXPECT_EQ(answers, (std::vector<std::string>{"settings", "deny", "tracking allow"}));
}

TEST_F(DriverTests, dumpsShowTheVisibleTreeWithControllersAndPresentationsOnTop) {
    screen->present(std::make_shared<UIViewController>(), false);
    driver.find("tile")->setAccessibilityValue("3 of 5");
    const auto text = driver.dumpText();
    EXPECT_EQ(text.rfind("UIWindow (0 0 390 844)\n", 0), 0u);
    EXPECT_NE(text.find("  UIView <UINavigationController> (0 0 390 844)"), std::string::npos);
    EXPECT_NE(text.find("UIButton #go (20 100 100 44) \"Go\""), std::string::npos);
    EXPECT_NE(text.find("UIButton #hidden (20 300 100 44) hidden"), std::string::npos);
    EXPECT_NE(text.find("UIView #tile (20 200 200 60) [3 of 5]\n"), std::string::npos);
    // The sheet starts at y = 57, which leaves 844 - 57 = 787 points of height. The newline and
    // the two spaces in the pattern require it to be a direct child of the window.
    EXPECT_NE(text.find("\n  UIView <UIViewController> (0 57 390 787)\n"), std::string::npos);  // the sheet, last

    const auto json = nlohmann::json::parse(driver.dumpJSON());
    // Subviews are listed from back to front, so back() is the presented sheet and front() the
    // navigation controller's view beneath it.
    const auto& presented = json["window"]["subviews"].back();
    EXPECT_EQ(presented["controller"], "UIViewController");
    EXPECT_EQ(json["window"]["subviews"].front()["controller"], "UINavigationController");
    EXPECT_NE(driver.dumpJSON().find(R"("value": "3 of 5")"), std::string::npos);
}

TEST_F(DriverTests, aJSONDumpShowsTextThatIsNotUTF8WithReplacementCharacters) {
    // 0xC3 opens a two-byte sequence in UTF-8 but a space follows it, and 0xFF never occurs in
    // UTF-8. nlohmann::json by default throws when it serialises such bytes, so the dump has to
    // replace them.
    driver.type("prompt", "caf\xC3 \xFF");
    const auto json = nlohmann::json::parse(driver.dumpJSON("prompt"));
    EXPECT_EQ(json.dump().find("\xC3 "), std::string::npos);
    EXPECT_NE(json.dump().find("caf\xEF\xBF\xBD"), std::string::npos);  // U+FFFD
}
