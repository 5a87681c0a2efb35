/*
 * Drives the gender screen through the user interface: a test puts options into the list service,
 * opens the screen over the order list, taps, and compares the rows and the stack of screens. The
 * fixture adds open() and rows() to the shared OrderChoiceScreen, so a test sees what the screen
 * shows and not its presenter. The options go in before open(). Several tests walk on to the style
 * screen, because its tiles reveal which gender was passed.
 */
#include <gtest/gtest.h>

#include "Assemblys/Modules/UploadSettings/UploadSettingsAssembly.h"
#include "Assemblys/Modules/UploadSettings/tests/OrderChoiceScreen.h"
#include "Common/Views/Extensions/UIColorHex.h"

namespace {
// The name serves as both title and id, and the fourth field marks the item as a gender.
UploadSettingsItem gender(const std::string& name, bool chosen = false) { return {name, chosen, name, true, "", false}; }
// Starts chosen, and isFemale decides which gender's grid shows it.
UploadSettingsItem style(const std::string& name, bool isFemale) {
    return {name, true, name, false, "", isFemale};
}

class GenderScreen : public OrderChoiceScreen {
protected:
    void open(const std::string& orderId = "1001") {
        push<UploadSettingsAssembly>([&](UploadSettingsModuleInput& input) { input.setOrderId(orderId); });
    }

    // Each visible row as its title and whether its check mark is the chosen one.
    std::vector<std::pair<std::string, bool>> rows() {
        std::vector<std::pair<std::string, bool>> shown;
        for (const auto& row : driver.visibleRows("tableView")) {
            // A row without texts gets an empty title, since front() needs an element. The image
            // list must equal the one mark, so a row showing a further image would count as not
            // chosen.
            shown.emplace_back(row.texts.empty() ? "" : row.texts.front(),
                               row.images == std::vector<std::string>{"settingsSelectedMark"});
        }
        return shown;
    }

    using Rows = std::vector<std::pair<std::string, bool>>;
};
}  // namespace

TEST_F(GenderScreen, showsTheServersGendersWithTheLastChosenAndContinuesWithItToTheStyles) {
    loadOptions();
    open();
    EXPECT_TRUE(driver.find("Who Is in the Photos?"));
    EXPECT_EQ(driver.text("continueButton"), "Continue");
    EXPECT_TRUE(driver.find("Gender"));
    EXPECT_EQ(rows(), (Rows{{"Woman", false}, {"Man", true}}));
    EXPECT_EQ(driver.find("tableView@1 > childView")->backgroundColor(), colorWithHex("FFE100"));
    EXPECT_EQ(driver.find("tableView@0 > childView")->backgroundColor(), colorWithHex("F4F4F4"));

    driver.tap("continueButton");
    driver.waitFor("UploadSettingsStylesViewController");
    EXPECT_TRUE(driver.find("Knight"));  // the men's styles
    EXPECT_EQ(screens(), (std::vector<std::string>{"FrameTestViewController", "UploadSettingsViewController",
                                                   "UploadSettingsStylesViewController"}));
    // The gender reaches the style screen in memory; the first order request waits for Continue
    // there.
    EXPECT_EQ(requestsBesidePictures(), 0u);
}

TEST_F(GenderScreen, tappingMovesTheOneCheckMarkHereOnlyAndGoingBackKeepsIt) {
    loadOptions();
    open();
    driver.tap("tableView@0");
    EXPECT_EQ(rows(), (Rows{{"Woman", true}, {"Man", false}}));
    driver.tap("tableView@0");  // the chosen gender stays chosen
    EXPECT_EQ(rows(), (Rows{{"Woman", true}, {"Man", false}}));

    driver.tap("continueButton");
    driver.waitFor("Elf queen");  // the female styles
    driver.swipeBack();
    driver.waitUntilGone("UploadSettingsStylesViewController");
    EXPECT_EQ(rows(), (Rows{{"Woman", true}, {"Man", false}}));

    // The service keeps its own choice: a new gender screen starts from it again.
    const auto genders = uploadService()->uploadItems().front().items;
    EXPECT_FALSE(genders[0].isSelected);
    EXPECT_TRUE(genders[1].isSelected);
    open();
    EXPECT_EQ(rows(), (Rows{{"Woman", false}, {"Man", true}}));
}

TEST_F(GenderScreen, closingReturnsToTheOrderListPastTheUploadScreen) {
    loadOptions();
    // With this second screen on the stack, going back by just one or two levels would still leave
    // too many names in screens().
    push<FrameTestAssembly>([](FrameTestModuleInput&) {});  // the upload screen
    open();
    driver.tap("closeButton");
    driver.waitUntilGone("UploadSettingsViewController");
    EXPECT_EQ(screens(), std::vector<std::string>{"FrameTestViewController"});
}

TEST_F(GenderScreen, withoutAGenderSectionTheTableIsEmptyAndContinuingPassesOther) {
    // "other" shows the female list's styles on the next screen.
    useOptions({{"Styles", {style("Knight", false)}}, {"Styles", {style("Elf queen", true)}}});
    open();
    EXPECT_TRUE(rows().empty());
    driver.tap("continueButton");
    driver.waitFor("Elf queen");
    // "Knight" is not female and would pass only for "men", so its absence shows that another text
    // was handed over.
    EXPECT_FALSE(driver.find("Knight"));
}

TEST_F(GenderScreen, withoutAPreselectionRowZeroCanBeChosenAndAFurtherSectionIsMultipleChoice) {
    useOptions({{"Gender", {gender("female"), gender("men")}}, {"Gender", {gender("x"), gender("y")}}});
    open();
    EXPECT_EQ(rows(), (Rows{{"female", false}, {"men", false}, {"x", false}, {"y", false}}));
    driver.tap("tableView@0");
    // "@1.0" is section 1, row 0, while a bare "@0" is a row of the first section.
    driver.tap("tableView@1.0");
    EXPECT_EQ(rows(), (Rows{{"female", true}, {"men", false}, {"x", true}, {"y", false}}));
    // "y" goes on beside "x", then the second tap on "x" turns it off: rows here toggle singly,
    // unlike those of the first section.
    driver.tap("tableView@1.1");
    driver.tap("tableView@1.0");
    EXPECT_EQ(rows(), (Rows{{"female", true}, {"men", false}, {"x", false}, {"y", true}}));
}
