/*
 * Runs automation scripts, both directly through AutomationScript::run and through
 * UIApplicationMain as a whole app. The direct tests call the delegate's launch method themselves
 * under a manual clock, feed the script from a string stream and check the returned status, the
 * output and the error text. The death tests launch the app in a child process, because
 * UIApplicationMain ends its process with the script's status. CountdownController supplies a
 * change that takes time: its label appears two seconds after the button is tapped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Automation/AutomationScript.h"
#include "Automation/UIApplicationMain.h"
#include "ImageIO/ImageCodec.h"
#include "TestSupport/ManualClockScope.h"
#include "TestSupport/ScratchFolder.h"

namespace {
// A screen whose button starts a two-second animation that reveals a label when it completes.
class CountdownController : public UIViewController {
    NS_RUNTIME_NAME("Orvelle.CountdownController")
    void viewDidLoad() override {
        auto start = UIButton::make({20, 100, 200, 44});
        start->setAccessibilityIdentifier("start");
        start->setTitle("Start", UIControl::State::normal);
        auto done = UILabel::make({20, 200, 200, 20});
        done->setAccessibilityIdentifier("done");
        done->setText("Ready");
        done->setHidden(true);
        start->onTap([done] {
            // The lambdas copy the shared pointer, so the label lives at least as long as the
            // animation. Its alpha already reads 0.5 while the animation is running, but it stays
            // hidden until the completion runs.
            UIView::animate(2, [done] { done->setAlpha(0.5); }, [done](bool) { done->setHidden(false); });
        });
        view()->addSubview(start);
        view()->addSubview(done);
    }
};

struct CountdownDelegate : UIApplicationDelegate {
    // Held by the delegate so that the window outlives the launch method that makes it.
    std::shared_ptr<UIWindow> window;
    bool didFinishLaunchingWithOptions(UIApplication&, const std::optional<UIApplicationLaunchOptions>&) override {
        window = std::make_shared<UIWindow>();
        window->setRootViewController(std::make_shared<CountdownController>());
        window->makeKeyAndVisible();
        return true;
    }
};

std::filesystem::path writeScript(const std::filesystem::path& path, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before the path is returned.
    std::ofstream(path) << text;
    return path;
}
}  // namespace

TEST(ScriptTests, runsCommandsLineByLineAndStopsAtTheFirstFailure) {
    const test_support::ManualClockScope clock;
    CountdownDelegate delegate;
    // Stands in for the launch that UIApplicationMain performs, and leaves a key window for the
    // driver to work on.
    delegate.didFinishLaunchingWithOptions(UIApplication::shared(), std::nullopt);
    platform::AutomationDriver driver;
    std::istringstream script(
        "# the countdown\n"
        "tap start\n"
        "advance 1.5\n"
        "dump\n"
        "advance \"0.5\"\n"
        "wait done 1\n"
        "tap nothing\n"
        "dump\n");
    std::ostringstream out, errors;
    EXPECT_EQ(platform::AutomationScript::run(script, driver, out, errors), 1);
    EXPECT_NE(out.str().find("UILabel #done (20 200 200 20) \"Ready\" hidden alpha=0.5"), std::string::npos);
    // #done is in the list of what the screen shows, so the label had been revealed before the
    // failing line.
    EXPECT_EQ(errors.str(),
              "script line 7: No view matches 'nothing'; the screen shows: #start \"Start\", #done \"Ready\"\n");

    std::istringstream unknown("jump start\n");
    EXPECT_EQ(platform::AutomationScript::run(unknown, driver, out, errors), 1);
    // `errors` still holds the message of the first run, so this looks for the new text inside it
    // instead of comparing the whole.
    EXPECT_NE(errors.str().find("script line 1: Unknown command 'jump'"), std::string::npos);
}

TEST(ScriptTests, refusesNumbersThatAreNotFiniteAndIntervalsTheClocksCannotCount) {
    const test_support::ManualClockScope clock;
    CountdownDelegate delegate;
    delegate.didFinishLaunchingWithOptions(UIApplication::shared(), std::nullopt);
    platform::AutomationDriver driver;
    // Three kinds of refusal: intervals outside 0 to 1e9 seconds, numbers that are not finite, and
    // counts that are not whole or lie outside 0 to 10000. The first kind prints the parsed value,
    // so 1e10 comes back as 1e+10; the other two quote the argument as it was written.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"advance 1e10", "1e+10 s is not an interval from 0 to 1e+09 s"},
        {"wait start 1e13", "1e+13 s is not an interval from 0 to 1e+09 s"},
        {"advance -1", "-1 s is not an interval from 0 to 1e+09 s"},
        {"advance nan", "'nan' is not a number"},
        {"wait start inf", "'inf' is not a number"},
        {"drag start 0 0 -infinity 5", "'-infinity' is not a number"},
        {"backspace 1e300", "'1e300' is not a whole number from 0 to 10000"},
        {"backspace 2.5", "'2.5' is not a whole number from 0 to 10000"},
        {"backspace -1", "'-1' is not a whole number from 0 to 10000"},
    };
    for (const auto& [line, error] : cases) {
        std::istringstream script(std::string("advance 1\n") + line + "\n");
        std::ostringstream out, errors;
        EXPECT_EQ(platform::AutomationScript::run(script, driver, out, errors), 1) << line;
        EXPECT_EQ(errors.str(), std::string("script line 2: ") + error + "\n");
    }
    // The upper limit itself is accepted. The wait does not need its billion seconds, since
    // `start` is on screen already.
    std::istringstream longest("advance 1e9\nwait start 1e9\n");
    std::ostringstream out, errors;
    EXPECT_EQ(platform::AutomationScript::run(longest, driver, out, errors), 0) << errors.str();
}

TEST(ScriptTests, argumentsAreCheckedAgainstEachCommandsUsageAndAProgramMayAddCommands) {
    const test_support::ManualClockScope clock;
    CountdownDelegate delegate;
    delegate.didFinishLaunchingWithOptions(UIApplication::shared(), std::nullopt);
    platform::AutomationDriver driver;
    std::vector<std::string> greeted;
    // The two numbers bound the count of arguments. The count is checked before the handler is
    // called, so arguments[0] exists there, and a bare `greet` ends with the usage text.
    const std::vector<platform::AutomationCommand> extra = {
        {"greet", "greet NAME", 1, 1,
         [&](const platform::CommandArguments& arguments, platform::AutomationDriver&, std::ostream& out) {
             greeted.push_back(arguments[0]);
             out << "hello " << arguments[0] << '\n';
         }}};
    // A wrong count or an unknown direction is answered with the usage of the command, while a
    // word in place of a number is named itself. `tap Start 10` fails because an X needs a Y.
    const std::pair<const char*, const char*> failures[] = {
        {"tap Start 10\n", "script line 1: usage: tap QUERY [X Y]\n"},
        {"swipe Start sideways\n", "script line 1: usage: swipe QUERY left|right|up|down\n"},
        {"wait-gone\n", "script line 1: usage: wait-gone QUERY [SECONDS]\n"},
        {"advance soon\n", "script line 1: 'soon' is not a number\n"},
        {"tap \"Start\n", "script line 1: A quote is not closed\n"},
        {"greet\n", "script line 1: usage: greet NAME\n"},
    };
    for (const auto& [text, failure] : failures) {
        std::istringstream script(text);
        std::ostringstream out, errors;
        EXPECT_EQ(platform::AutomationScript::run(script, driver, out, errors, extra), 1) << text;
        EXPECT_EQ(errors.str(), failure) << text;
    }
    // The quotes make "you two" a single argument. The tap starts the animation of 2 seconds, so
    // waiting up to 3 is enough for "Ready" to appear. The last line fails because nothing ever
    // removes the button.
    std::istringstream script("greet \"you two\"\ntap Start 5 5\nwait Ready 3\nwait-gone Start 1\n");
    std::ostringstream out, errors;
    EXPECT_EQ(platform::AutomationScript::run(script, driver, out, errors, extra), 1);
    EXPECT_EQ(greeted, (std::vector<std::string>{"you two"}));
    EXPECT_EQ(out.str(), "hello you two\n");
    EXPECT_EQ(errors.str(), "script line 4: 'Start' (UIButton #start) is still shown after 1 s; the screen shows: "
                            "#start \"Start\", #done \"Ready\"\n");
}

TEST(ScriptDeathTest, theAppRunsTheScriptAfterLaunchAndExitsWithItsStatus) {
    const test_support::ScratchFolder folder;
    // Advancing by 2 seconds completes the animation before the wait. The failing script allows
    // only 0.05 of those 2 seconds, so its second line gives up.
    const auto passing = writeScript(folder / "passing.txt", "tap Start\nadvance 2\nwait Ready 5\n");
    const auto failing = writeScript(folder / "failing.txt", "tap Start\nwait Ready 0.05\n");
    const auto launch = [](const std::filesystem::path& script) {
        std::string scriptFlag = "--script=" + script.string();
        std::string clockFlag = "--clock=manual";
        // argv takes pointers to writable characters, hence the array in place of a literal and
        // the data() of strings that live until the call ends. The closing null pointer is not
        // included in the count of 3.
        char program[] = "orvelle";
        char* argv[] = {program, clockFlag.data(), scriptFlag.data(), nullptr};
        UIApplicationMain(3, argv, [] { return std::make_shared<CountdownDelegate>(); });
    };
    // EXPECT_EXIT runs the launch in a child process, so the exit does not end the test run. It
    // checks the exit status and matches its last argument against what the child wrote to stderr.
    EXPECT_EXIT(launch(passing), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(launch(failing), ::testing::ExitedWithCode(1), "script line 2: 'Ready' did not appear within");
}

TEST(ScriptTests, screenshotsWriteTheKeyWindowOrOneViewAsPNGAtTheScreensScale) {
    const test_support::ManualClockScope clock;
    CountdownDelegate delegate;
    delegate.didFinishLaunchingWithOptions(UIApplication::shared(), std::nullopt);
    platform::AutomationDriver driver;
    const test_support::ScratchFolder folder;
    // The third path lies in a folder that was never created, so that write fails after the two
    // before it have succeeded. The query after the second path limits the picture to one view.
    std::istringstream script("screenshot " + (folder / "screen.png").string() + "\nscreenshot " +
                              (folder / "button.png").string() + " start\nscreenshot " +
                              (folder / "missing" / "no.png").string() + "\n");
    std::ostringstream out, errors;
    EXPECT_EQ(platform::AutomationScript::run(script, driver, out, errors), 1);
    EXPECT_NE(errors.str().find("script line 3: Cannot write the screenshot to"), std::string::npos) << errors.str();
    // A file that cannot be read as an image gives 0 by 0, so the comparison fails with both sizes
    // printed and the empty result is not dereferenced.
    const auto sizeOf = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), {}};
        const auto info = platform::ImageCodec::inspect(data);
        return info ? std::pair{info->width, info->height} : std::pair{0, 0};
    };
    // The screen has 3 pixels to a point: 390 by 844 points become 1170 by 2532 pixels, and the
    // button's 200 by 44 become 600 by 132.
    EXPECT_EQ(sizeOf(folder / "screen.png"), (std::pair{390 * 3, 844 * 3}));
    EXPECT_EQ(sizeOf(folder / "button.png"), (std::pair{200 * 3, 44 * 3}));
}

// The launch screen, then the screen after each command that changed what it shows: the tap and the first second
// of the animation change nothing visible (the label is hidden until the animation ends), the second second shows
// the label, and the last one changes nothing.
TEST(ScriptDeathTest, theAppWritesAScreenshotEachTimeTheScreenChanges) {
    // The app runs in a forked child, so that it writes into this test's scratch folder (a re-run child would make
    // a folder of its own).
    GTEST_FLAG_SET(death_test_style, "fast");
    const test_support::ScratchFolder folder;
    const auto script = writeScript(folder / "script.txt", "tap Start\nadvance 1\nadvance 1\nadvance 1\n");
    const auto launch = [&] {
        std::string scriptFlag = "--script=" + script.string();
        // The test does not create this folder itself. Listing it below throws if the app has not
        // made it.
        std::string screenshotsFlag = "--screenshots=" + (folder / "shots").string();
        std::string clockFlag = "--clock=manual";
        char program[] = "orvelle";
        char* argv[] = {program, clockFlag.data(), scriptFlag.data(), screenshotsFlag.data(), nullptr};
        UIApplicationMain(4, argv, [] { return std::make_shared<CountdownDelegate>(); });
    };
    EXPECT_EXIT(launch(), ::testing::ExitedWithCode(0), "");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "shots")) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator promises no order. The numbers are padded with zeros, so sorting by
    // name puts the files in the order in which they were written.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"screen-0001.png", "screen-0002.png"}));
}
