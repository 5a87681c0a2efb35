/*
 * Drives the photo picker as a user would, through the automation driver and its scripts, and
 * checks what reaches the delegate. A test screen presents the picker, acts as its delegate and
 * records each call, so the tests read the outcome from its picks. The fixture fills the source
 * folder with files to offer and with entries that must be left out. Refusals are checked by their
 * message text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Automation/AutomationDriver.h"
#include "Automation/AutomationScript.h"
#include "ImageIO/ImageCodec.h"
#include "PhotosUI/PHPickerViewController.h"
#include "TestSupport/FailureOf.h"
#include "TestSupport/ManualClockScope.h"
#include "TestSupport/ScratchFolder.h"

namespace {

// Records one entry per delegate call, holding the first registered type of each result. A cancel
// therefore adds an empty entry, which differs from no call at all.
class PickingScreen : public UIViewController, public PHPickerViewControllerDelegate {
    NS_RUNTIME_NAME("Orvelle.PickingScreen")
    std::vector<std::vector<std::string>> picks;

    std::shared_ptr<PHPickerViewController> showPicker(int selectionLimit,
                                                       std::optional<PHPickerFilter> filter = PHPickerFilter::images()) {
        auto picker = std::make_shared<PHPickerViewController>(PHPickerConfiguration{selectionLimit, filter});
        picker->setDelegate(sharedAs<PHPickerViewControllerDelegate>());
        present(picker, true);
        return picker;
    }

    void didFinishPicking(PHPickerViewController& picker, std::vector<PHPickerResult> results) override {
        std::vector<std::string> types;
        for (const auto& result : results) types.push_back(result.itemProvider->registeredTypeIdentifiers().at(0));
        picks.push_back(types);
        // The picker does not close itself, so without this it would still be presented when the
        // next one is shown.
        picker.dismiss(true);
    }
};

class PickerTests : public ::testing::Test {
protected:
    test_support::ManualClockScope clock;
    test_support::ScratchFolder folder{{"picker-source-dir"}};
    // Built from folder, so it must stay declared after it.
    std::filesystem::path source = folder / "picker-source-dir";
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    std::shared_ptr<PickingScreen> screen = std::make_shared<PickingScreen>();
    platform::AutomationDriver driver;

    void SetUp() override {
        std::filesystem::create_directories(source / "album.jpg");  // a folder is not offered
        const platform::Bitmap pixels{4, 4, std::vector<std::uint8_t>(64, 255)};
        // "a.JPG" holds PNG data on purpose: the tests expect "public.jpeg" for it, so the type
        // has to come from the name. Its capitals also exercise the case-insensitive extension
        // match.
        for (const auto* name : {"b.png", "a.JPG", ".hidden.png"}) {
            const auto data = platform::ImageCodec::encodePNG(pixels);
            std::ofstream(source / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        }
        std::ofstream(source / "notes.txt") << "not a photo";
        // Has an image extension but lies one level above the source folder, as the target for
        // picks that try to reach it by path.
        std::ofstream(folder / "outside.png") << "next to the source folder";
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
    }

    static std::string failureOf(const std::function<void()>& command) {
        return test_support::failureOf<platform::AutomationError>(command);
    }
};

}  // namespace

TEST_F(PickerTests, offersTheFilesItsFilterAdmitsAndHandsThePickToTheDelegate) {
    const auto picker = screen->showPicker(10);
    // The folder "album.jpg", the hidden file and "notes.txt" are all missing from this list, each
    // for a different reason.
    EXPECT_EQ(picker->offeredFiles(), (std::vector<std::string>{"a.JPG", "b.png"}));
    const auto screenText = driver.dumpText();
    EXPECT_NE(screenText.find("\"a.JPG\""), std::string::npos);
    EXPECT_NE(screenText.find("\"Pick up to 10\""), std::string::npos);

    // Picked against name order, so that the types below can show which order the results keep.
    driver.pick({"b.png", "a.JPG"});
    ASSERT_EQ(screen->picks.size(), 1u);
    EXPECT_EQ(screen->picks[0], (std::vector<std::string>{"public.png", "public.jpeg"}));  // pick order
    EXPECT_FALSE(screen->presentedViewController());

    // Without a filter every file is offered.
    const auto unfiltered = std::make_shared<PHPickerViewController>(PHPickerConfiguration{0, std::nullopt});
    // Dropping the filter adds "notes.txt", while the hidden file and the folder stay out because
    // those rules do not depend on the filter.
    EXPECT_EQ(unfiltered->offeredFiles(), (std::vector<std::string>{"a.JPG", "b.png", "notes.txt"}));
}

// Each refusal is searched for as a part of the message, so a case can give just the piece that
// matters. The repeated "b.png" stays within its limit of 10, which leaves the repetition as the
// reason for refusal.
TEST_F(PickerTests, refusesMoreThanTheLimitAndNamesItDoesNotOffer) {
    const struct {
        int limit;
        std::vector<std::string> names;
        std::string refusal;
    } cases[] = {
        {1, {"a.JPG", "b.png"}, "The photo picker refused: The picker takes at most 1 photo; 2 were picked"},
        {10, {"../outside.png"}, "The photo picker refused: '../outside.png' is not among the photos offered"},
        {10, {(folder / "outside.png").string()}, "is not among the photos offered"},
        {10, {"notes.txt"}, "'notes.txt' is not among the photos offered"},
        {10, {".hidden.png"}, "'.hidden.png' is not among the photos offered"},
        {10, {"b.png", "b.png"}, "'b.png' is picked twice"},
        {10, {}, "Pick at least one photo, or cancel"},
    };
    for (const auto& testCase : cases) {
        screen->showPicker(testCase.limit);
        EXPECT_NE(failureOf([&] { driver.pick(testCase.names); }).find(testCase.refusal), std::string::npos)
            << testCase.refusal;
        // A refusal must not reach the delegate, not even as an empty pick.
        EXPECT_TRUE(screen->picks.empty());
        ASSERT_TRUE(screen->presentedViewController());  // a refused pick leaves the picker up
        // Cancelling closes the picker but also records an empty pick, which is cleared so that
        // the next case starts from none.
        driver.cancelPicker();
        screen->picks.clear();
    }
}

TEST_F(PickerTests, cancellingTellsTheDelegateThatNothingWasPicked) {
    screen->showPicker(1);
    driver.tap("Cancel");
    ASSERT_EQ(screen->picks.size(), 1u);
    EXPECT_TRUE(screen->picks[0].empty());
    // The delegate dismissed the picker after the first cancel, so a second one finds none to act
    // on.
    EXPECT_EQ(failureOf([&] { driver.cancelPicker(); }), "No photo picker is shown; the screen shows: nothing");

    screen->showPicker(1);
    std::istringstream script("pick-cancel\n");
    std::ostringstream out, errors;
    EXPECT_EQ(platform::AutomationScript::run(script, driver, out, errors), 0) << errors.str();
    // The count runs on from the tap above: one entry for the button, one for the script.
    EXPECT_EQ(screen->picks.size(), 2u);
}

TEST_F(PickerTests, scriptsPickByNameAndTheDelegateIsHeldWeakly) {
    screen->showPicker(2);
    // One name is bare and one quoted, so both spellings must parse to a plain file name.
    std::istringstream script("pick a.JPG \"b.png\"\n");
    std::ostringstream out, errors;
    EXPECT_EQ(platform::AutomationScript::run(script, driver, out, errors), 0) << errors.str();
    ASSERT_EQ(screen->picks.size(), 1u);
    EXPECT_EQ(screen->picks[0].size(), 2u);

    // This picker is never presented; pick loads the view itself and so still has a list to check
    // against.
    auto picker = std::make_shared<PHPickerViewController>(PHPickerConfiguration{1, PHPickerFilter::images()});
    {
        // The picker's weak reference does not keep this screen alive, so the delegate is gone
        // once the block closes.
        auto gone = std::make_shared<PickingScreen>();
        picker->setDelegate(gone);
    }
    EXPECT_FALSE(picker->delegate());
    EXPECT_EQ(picker->pick({"b.png"}), std::nullopt);  // nobody to tell
}
