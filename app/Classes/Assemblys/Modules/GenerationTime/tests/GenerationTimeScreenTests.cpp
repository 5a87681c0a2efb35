/*
 * Checks the waiting screen in three layers: the pure choice of a picture, the loaded screen with
 * different orders, and the panel's layout on several device profiles. Most screen tests write an
 * order through the module input, as a route would, and then read the labels and the name of the
 * ring's image. The hide test builds a real navigation stack instead, since it is about what
 * remains on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "Assemblys/Modules/GenerationTime/GenerationTimeAssembly.h"
#include "Assemblys/Modules/GenerationTime/GenerationTimePeriod.h"
#include "Common/Modules/tests/FrameTestModule.h"
#include "Harness/ScreenTest.h"
#include "QuartzCore/CAShapeLayer.h"
#include "Resources/R.h"

namespace {
// Both values are optional so that tests can leave out a field as the server might.
std::shared_ptr<OrdersInfo> avatarOrder(std::optional<std::int64_t> minutes, std::optional<std::string> text) {
    auto order = std::make_shared<OrdersInfo>();
    order->status = "process";
    order->left_min = minutes;
    order->left_text = std::move(text);
    return order;
}

std::shared_ptr<WallpaperOrderInfo> wallpaperOrder(std::int64_t minutes, std::string text) {
    auto order = std::make_shared<WallpaperOrderInfo>();
    order->left_min = minutes;
    order->left_text = std::move(text);
    return order;
}

class GenerationTimeScreen : public harness::ScreenTest {
protected:
    void showAvatarOrder(std::shared_ptr<OrdersInfo> order) {
        showModule<GenerationTimeAssembly>([&](GenerationTimeModuleInput& input) { input.setOrderInfo(order); });
    }

    // Names the ring's image, so pictures compare as text; a missing view or image reads as "none"
    // and cannot pass for a real picture.
    std::string periodShown() {
        const auto ring = std::dynamic_pointer_cast<UIImageView>(driver.find("progressCircleView"));
        return ring && ring->image() ? ring->image()->name().value_or("unnamed") : "none";
    }
};
}  // namespace

TEST(GenerationPeriod, theMeasureChoosesThePictureAndExactlyFourOrSixChoosesNone) {
    // nextafter gives the closest double above a limit, so the table pins which side each limit
    // belongs to: 2 is still first, while the next value up is second.
    const std::pair<double, std::optional<GenerationPeriod>> table[] = {
        {-20, GenerationPeriod::first},       {0.5, GenerationPeriod::first},
        {2, GenerationPeriod::first},         {std::nextafter(2.0, 3.0), GenerationPeriod::second},
        {3.99, GenerationPeriod::second},     {4, std::nullopt},
        {std::nextafter(4.0, 5.0), GenerationPeriod::third},
        {5.99, GenerationPeriod::third},      {6, std::nullopt},
        {std::nextafter(6.0, 7.0), GenerationPeriod::last},
        {std::numeric_limits<double>::infinity(), GenerationPeriod::last},
    };
    for (const auto& [measure, period] : table) EXPECT_EQ(generationPeriod(measure), period) << measure;
    EXPECT_EQ(generationPeriodMeasure(0), std::numeric_limits<double>::infinity());
    // Ten whole minutes hit the gap at 4 exactly, in double precision too, so the case with no
    // picture does occur.
    EXPECT_EQ(generationPeriodMeasure(10), 4.0);
    EXPECT_EQ(generationPeriodMeasure(20), 2.0);
}

TEST_F(GenerationTimeScreen, theMinutesLeftChooseThePeriodPicture) {
    // 10 minutes measure exactly 4: no picture is chosen and the set-up one stays.
    const std::pair<std::optional<std::int64_t>, const char*> table[] = {
        {120, "firstPeriod"}, {20, "firstPeriod"},  {-5, "firstPeriod"},  {19, "secondPeriod"},
        {11, "secondPeriod"}, {10, "thirdPeriod"},  {9, "thirdPeriod"},   {7, "thirdPeriod"},
        {6, "lastPeriod"},    {1, "lastPeriod"},    {0, "lastPeriod"},    {std::nullopt, "lastPeriod"},
    };
    // Each round loads a new screen, so a picture kept from set-up cannot come from the row
    // before. Worked values: 19 minutes measure about 2.11 and 11 about 3.64, both second; 9 give
    // 4.44 and 7 give 5.71, both third; 6 give 6.67, last.
    for (const auto& [minutes, picture] : table) {
        showAvatarOrder(avatarOrder(minutes, "text"));
        EXPECT_EQ(periodShown(), picture) << (minutes ? std::to_string(*minutes) : "absent");
    }
}

TEST_F(GenerationTimeScreen, theAvatarVariantShowsTheServersTextUnchangedUnderTheAvatarTexts) {
    // An empty text and one with outer spaces and a line break show that nothing is trimmed or
    // replaced.
    for (const std::string text : {"About 15 min", "", "  ~3 h · 2 min\n"}) {
        showAvatarOrder(avatarOrder(15, text));
        EXPECT_EQ(std::dynamic_pointer_cast<UILabel>(driver.find("leftTimeLabel"))->text(), text);
    }
    EXPECT_EQ(driver.text("titleLabel"), R::string("generation.time.title"));
    EXPECT_EQ(driver.text("subLabel"), R::string("generation.time.avatars.sub.title"));
    EXPECT_EQ(driver.text("leftTimeSubLabel"), R::string("generation.time.until.generate.title"));
    EXPECT_EQ(driver.text("hideButton"), R::string("generation.time.hide.button.title"));
}

TEST_F(GenerationTimeScreen, theWallpaperVariantShowsItsOrderAndTheWallpaperSubtitle) {
    const auto module = showModule<GenerationTimeAssembly>(
        [](GenerationTimeModuleInput& input) { input.setWallpaperOrderInfo(wallpaperOrder(15, "15 minutes")); });
    EXPECT_EQ(driver.text("leftTimeLabel"), "15 minutes");
    // 15 minutes measure about 2.67, between 2 and 4.
    EXPECT_EQ(periodShown(), "secondPeriod");
    EXPECT_EQ(driver.text("subLabel"), R::string("generation.time.wallpapers.sub.title"));
    EXPECT_EQ(module.view->title(), "GenerationTime");
    EXPECT_EQ(module.view->overrideUserInterfaceStyle(), UIUserInterfaceStyle::dark);
}

TEST_F(GenerationTimeScreen, aRouteThatWroteNoOrderShowsNoTextAndTheLastPeriod) {
    // A null wallpaper order still selects the wallpaper variant; its minutes count as zero, which
    // measures infinity.
    showModule<GenerationTimeAssembly>([](GenerationTimeModuleInput& input) { input.setWallpaperOrderInfo(nullptr); });
    EXPECT_EQ(std::dynamic_pointer_cast<UILabel>(driver.find("leftTimeLabel"))->text(), "");
    EXPECT_EQ(periodShown(), "lastPeriod");
    EXPECT_EQ(driver.text("subLabel"), R::string("generation.time.wallpapers.sub.title"));

    // With no input at all the avatar variant is the default.
    showModule<GenerationTimeAssembly>();
    EXPECT_EQ(periodShown(), "lastPeriod");
    EXPECT_EQ(driver.text("subLabel"), R::string("generation.time.avatars.sub.title"));
}

TEST_F(GenerationTimeScreen, theScreenShowsWhatItLoadedWithAndNeverRefreshes) {
    const auto order = avatarOrder(30, "30 min");
    showAvatarOrder(order);
    // The presenter shares this object, so it could see the change. 30 minutes measure about 1.33,
    // first; 2 would measure 20, last, so a refresh would show in both text and picture.
    order->left_min = 2;
    order->left_text = "2 min";
    driver.advance(600);
    EXPECT_EQ(driver.text("leftTimeLabel"), "30 min");
    EXPECT_EQ(periodShown(), "firstPeriod");
    // The screen sends nothing, neither at load nor in the ten minutes after.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(GenerationTimeScreen, hideReturnsToTheTabsRootLeavingTheOrderFlowUnderneath) {
    // The tab's root (the order list in the app), the style screen, then the waiting screen the style screen opens.
    registerFrameTestStoryboard();
    app.container()->apply<FrameTestAssembly>();
    ModuleStage tab(app.container());
    tab.show<FrameTestAssembly>([](FrameTestModuleInput& input) { input.setGreeting("Order list"); });
    const auto coordinator = tab.coordinator();
    const auto styleScreen = std::make_shared<UIViewController>();
    // Puts a screen between root and waiting screen, so that going back by one step would not be
    // enough to pass.
    coordinator->router()->push(PresentableViewController(styleScreen), false);
    const auto waiting = app.container()->resolve<GenerationTimeAssembly>().build(coordinator);
    // Written before the push, because the order is read only once, when the view loads.
    waiting.input->setOrderInfo(avatarOrder(12, "12 min"));
    coordinator->router()->push(waiting, false);
    driver.waitFor("12 min");

    driver.tap("hideButton");
    driver.waitFor("Order list");
    // One controller left means that the style screen went together with the waiting one.
    EXPECT_EQ(coordinator->router()->navigationController()->viewControllers().size(), 1u);
    EXPECT_FALSE(driver.find("hideButton"));
}

namespace {
class GenerationTimeOnDevice : public harness::ScreenTest, public testing::WithParamInterface<const char*> {
protected:
    GenerationTimeOnDevice() : ScreenTest(options()) {}
    static harness::AppOptions options() {
        harness::AppOptions options;
        // GetParam is static and its value is set before the fixture is created, so it can be read
        // here, ahead of the base's construction.
        options.device = GetParam();
        return options;
    }
};

// Gives the box of the mask's path, or a default rectangle when there is no shape mask, so a
// missing mask fails the comparison instead of dereferencing null.
CGRect maskBounds(const UIView& view) {
    const auto mask = std::dynamic_pointer_cast<CAShapeLayer>(view.layer()->mask());
    return mask && mask->path ? mask->path->boundingBox() : CGRect();
}
}  // namespace

TEST_P(GenerationTimeOnDevice, theBottomPanelStaysUnderTheTimeAndItsRoundedTopFollowsItsSize) {
    const auto module = showModule<GenerationTimeAssembly>();
    const auto panel = driver.find("bottomView");
    EXPECT_EQ(maskBounds(*panel), panel->bounds());
    EXPECT_GT(panel->frame().minY(), driver.find("leftTimeSubLabel")->frame().maxY());
    EXPECT_EQ(panel->frame().maxY(), module.view->view()->bounds().maxY());

    const auto root = module.view->view();
    // Shrinks the root and forces a layout at once. A mask left from the first layout would keep
    // the old size and differ from the panel's new bounds.
    root->setFrame(CGRect(0, 0, root->bounds().width() - 40, root->bounds().height() - 100));
    root->layoutIfNeeded();
    EXPECT_EQ(panel->frame().maxY(), root->bounds().maxY());
    EXPECT_EQ(maskBounds(*panel), panel->bounds());
}

// Runs the layout test once for each profile; the name reaches the fixture through GetParam.
INSTANTIATE_TEST_SUITE_P(Profiles, GenerationTimeOnDevice, testing::Values("phone", "phone-667", "phone-736", "pad"));
