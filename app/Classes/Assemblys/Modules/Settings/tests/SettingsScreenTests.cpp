/*
 * Drives the settings sheet through its real assembly and a bottom sheet presentation, checking
 * what it shows, where its rows lead and how it is dismissed. The fixture first puts a
 * light-styled list on the stage; the tests then call open() and read the outcome through the
 * driver, the presentation controller, the URLs the application was asked to open and the requests
 * the server recorded.
 */
#include <gtest/gtest.h>

#include "Assemblys/Modules/Settings/SettingsAssembly.h"
#include "BottomSheet/BottomSheetController.h"
#include "Common/Modules/tests/FrameTestModule.h"
#include "Common/Network/ServerConfiguration.h"
#include "Harness/ScreenTest.h"
#include "Resources/R.h"
#include "UIKit/UIApplication.h"

namespace {
// The sheet as the order list opens it: built for the list's flow and presented as a bottom sheet over the list, a
// screen in the light style.
class SettingsSheet : public harness::ScreenTest {
protected:
    // The test screen's storyboard and assembly go in first, because the stage then shows a module
    // built from that assembly.
    SettingsSheet() {
        registerFrameTestStoryboard();
        app.container()->apply<FrameTestAssembly>();
        list = stage.show<FrameTestAssembly>([](FrameTestModuleInput& input) { input.setGreeting("Order list"); }).view;
        list->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
        driver.settle();
    }

    std::shared_ptr<UIViewController> open() {
        auto sheet = app.container()->resolve<SettingsAssembly>().build(stage.coordinator()).view;
        presentBottomSheet(*list, sheet);
        // Returns only once a row can be found, so a test can tap straight away.
        driver.waitFor("termsView");
        return sheet;
    }

    std::shared_ptr<BottomSheetController> presentation() const {
        // Null when nothing is presented or when the presentation is no bottom sheet, so a plain
        // truth check tells whether the sheet is still up.
        return std::dynamic_pointer_cast<BottomSheetController>(list->presentedViewController());
    }

    std::vector<std::string> opened() const {
        std::vector<std::string> addresses;
        for (const auto& url : UIApplication::shared().openedURLs()) addresses.push_back(url.absoluteString());
        return addresses;
    }

    ModuleStage stage{app.container()};
    std::shared_ptr<UIViewController> list;
};
}  // namespace

TEST_F(SettingsSheet, showsTheTwoRowsAndTheHelpTextOnADarkSheetOfFixedHeight) {
    const auto sheet = open();
    EXPECT_EQ(sheet->title(), "Settings");
    EXPECT_EQ(sheet->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::dark);
    // The dark style must stay with the sheet and not spread to the list that presents it.
    EXPECT_EQ(list->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::light);

    const std::pair<const char*, const char*> texts[] = {{"termsTitleLabel", "settings.terms.of.use.title"},
                                                         {"privacyTitleLabel", "settings.privacy.policy.title"},
                                                         {"subLabel", "settings.help.title"}};
    for (const auto& [outlet, key] : texts) {
        const auto label = std::dynamic_pointer_cast<UILabel>(driver.find(outlet));
        EXPECT_EQ(label->text(), R::string(key));
        // The std::string makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(label->font().fontName(), key == std::string("settings.help.title") ? "GolosText-Regular"
                                                                                       : "GolosText-Medium");
        EXPECT_EQ(label->font().pointSize(), 16);
    }
    EXPECT_EQ(driver.find("termsView")->layer()->cornerRadius(), 10);
    EXPECT_EQ(driver.find("privacyView")->layer()->cornerRadius(), 10);

    const auto container = presentation();
    const auto screen = list->view()->bounds();
    const CGFloat top = screen.height() - 350 - list->view()->safeAreaInsets().bottom;
    EXPECT_EQ(container->sheetView()->frame().minY(), top);
    EXPECT_EQ(container->sheetView()->layer()->cornerRadius(), 20);
    EXPECT_EQ(container->dragIndicatorView(), nullptr);
    // The two option flags combined: 2 for allowing user interaction and 4 for beginning from the
    // current state.
    EXPECT_EQ(container->presentable().transitionAnimationOptions().rawValue, 6u);

    // Dragging it up does not make it taller.
    driver.drag("bottomSheetView", {100, 20}, {100, -300});
    // As long as the sheet's own transition, so that a move set off by the drag has had its time
    // before the position is read.
    driver.advance(0.5);
    EXPECT_EQ(container->sheetView()->frame().minY(), top);
}

TEST_F(SettingsSheet, eachRowOpensItsPageOfTheWebSiteEveryTimeAndTheSheetStays) {
    open();
    driver.tap("termsView");
    driver.tap("privacyView");
    // The second tap on the first row shows that a row can be used again while the sheet stays up.
    driver.tap("termsView");
    const auto site = platform::Settings::shared().value(webSiteSetting);
    // The setting may end in a slash or not; either way exactly one slash stands between the site
    // and the page name.
    const auto base = site.ends_with('/') ? site : site + "/";
    EXPECT_EQ(opened(), (std::vector<std::string>{base + "terms", base + "privacy-policy", base + "terms"}));
    EXPECT_TRUE(presentation());
    EXPECT_TRUE(driver.find("termsView"));
    // The pages open through the application, so the app's own server gets no request.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SettingsSheet, theCloseButtonATapOutsideAndADragDownEachDismissIt) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"close", [this] { driver.tap("closeButton"); }},
        {"outside", [this] { driver.tap("bottomSheetDimmingView"); }},
        {"drag", [this] { driver.drag("bottomSheetView", {100, 20}, {100, 300}); }},
    };
    for (const auto& [way, leave] : ways) {
        // Each way out needs a new sheet. The same list presents all three, which also shows that
        // a dismissal leaves it free to present again.
        const auto sheet = open();
        leave();
        driver.waitUntilGone("termsView");
        EXPECT_EQ(list->presentedViewController(), nullptr) << way;
        // The local variable keeps the controller alive, so this checks that its view has really
        // left the window.
        EXPECT_EQ(sheet->view()->window(), nullptr) << way;
        EXPECT_TRUE(driver.find("Order list")) << way;
    }
}
