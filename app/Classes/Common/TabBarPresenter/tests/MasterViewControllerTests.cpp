/*
 * Tests the tab screen as a whole, through the app harness, and TabBarPresenter by itself. The
 * fixture builds four flows, presents them through TabBarPresenter and waits until the screen
 * settles. The tests then tap tiles or call the master directly, move time on with the driver, and
 * read the result from views found by outlet name.
 */
#include <gtest/gtest.h>

#include <array>

#include "Assemblys/Modules/GenerationTime/GenerationTimeAssembly.h"
#include "Common/Coordinators/CoordinatorAssemblyBuild.h"
#include "Common/TabBarPresenter/MasterViewController.h"
#include "Common/TabBarPresenter/TabBarPresenter.h"
#include "Common/TabBarPresenter/TabScreenLink.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Harness/ScreenTest.h"

namespace {
// The names serve as prefixes too: "avatars" leads to the outlets "avatarsView" and
// "avatarsTitleLabel" and to the label "avatars flow". Their order is the tab order.
constexpr std::array<const char*, 4> tabs = {"avatars", "search", "wallpapers", "enhance"};
constexpr std::array<const char*, 4> titles = {"Avatars", "Search AI", "Wallpapers", "Enhance"};

class TabFlowCoordinator final : public BaseCoordinator {
public:
    using BaseCoordinator::BaseCoordinator;
};

// The tab screen as the app shows it, at the root of a stack with its bar hidden, over four plain flows whose root
// screens each show one label ("avatars flow", ...).
class TabScreen : public harness::ScreenTest {
protected:
    TabScreen() {
        std::vector<TabBarItem> items;
        for (const auto* tab : tabs) {
            auto root = std::make_shared<UIViewController>();
            auto label = UILabel::make(CGRect(20, 100, 300, 30));
            label->setText(std::string(tab) + " flow");
            root->view()->addSubview(label);
            flows.push_back(buildFlowCoordinator<TabFlowCoordinator>(app.container(), root));
            items.push_back({"", flows.back()->toPresent(), nullptr, nullptr});
        }
        master = std::dynamic_pointer_cast<MasterViewController>(TabBarPresenter(items).toPresent());
        stage.showScreen(PresentableViewController(master), true);
        driver.settle();
    }

    // The outlet must be an image view, since the cast is not checked. A missing image and an
    // image without a name give different words, so a failure tells them apart.
    std::string imageOf(const std::string& outlet) {
        const auto view = std::dynamic_pointer_cast<UIImageView>(driver.find(outlet));
        return view->image() ? view->image()->name().value_or("unnamed") : "none";
    }

    // The look of every tile: chosen ones are "*", the others "-", then whatever differs from the chosen look.
    std::string looks() {
        std::string seen;
        for (std::size_t index = 0; index < tabs.size(); ++index) {
            const std::string tab = tabs[index];
            // The background image decides whether a tile counts as chosen; icon, text colour and
            // shadow must then agree with it. A tile with the selected background but grey text
            // gives "?", which matches no expected string.
            const bool chosen = imageOf(tab + "BackgroundImageView") == "tabBarSelected";
            const auto icon = imageOf(tab + "ImageView");
            const auto label = std::dynamic_pointer_cast<UILabel>(driver.find(tab + "TitleLabel"));
            const bool consistent =
                icon == tab + (chosen ? "Selected" : "NotSelected") &&
                label->textColor() == (chosen ? UIColor::white() : colorWithHex("8F8F8F")) &&
                shadowOpacity(*driver.find(tab + "View")) == (chosen ? 1.0f : 0.0f);
            seen += consistent ? (chosen ? "*" : "-") : "?";
        }
        return seen;
    }

    std::shared_ptr<UIView> row() { return driver.find("tabBarStackView"); }

    // Declared before the flows and the master, so it exists when the constructor body runs and is
    // destroyed after they are released.
    ModuleStage stage{app.container()};
    std::vector<std::shared_ptr<TabFlowCoordinator>> flows;
    std::shared_ptr<MasterViewController> master;
};
}  // namespace

TEST_F(TabScreen, opensOnTheAvatarsFlowWithTheTilesSetUp) {
    const auto& embedded = master->customTabBarController;
    ASSERT_TRUE(embedded);
    // The delegate is weak, so it is locked to compare it with the screen.
    EXPECT_EQ(embedded->masterDelegate.lock(), master);
    EXPECT_TRUE(embedded->tabBar()->isHidden());
    ASSERT_EQ(embedded->viewControllers().size(), 4u);
    for (std::size_t index = 0; index < flows.size(); ++index) {
        // Counts on toPresent returning the same controller on each call, and shows that the flows
        // keep their order.
        EXPECT_EQ(embedded->viewControllers()[index], flows[index]->toPresent());
    }
    EXPECT_EQ(embedded->selectedIndex(), 0);
    EXPECT_TRUE(driver.find("avatars flow"));
    // No tile has been tapped yet, so this is the look that loading alone leaves.
    EXPECT_EQ(looks(), "*---");

    for (std::size_t index = 0; index < tabs.size(); ++index) {
        const std::string tab = tabs[index];
        const auto tile = driver.find(tab + "View");
        EXPECT_EQ(driver.text(tab + "TitleLabel"), titles[index]);
        const auto font = std::dynamic_pointer_cast<UILabel>(driver.find(tab + "TitleLabel"))->font();
        EXPECT_EQ(font.fontName(), "GolosText-Medium");
        EXPECT_EQ(font.pointSize(), 12);
        EXPECT_EQ(cornerRadius(*tile), 10);
        EXPECT_EQ(shadowColor(*tile), colorWithHex("DC87F0").withAlphaComponent(0.5));
        EXPECT_EQ(shadowOffset(*tile), (CGSize{0, 0}));
        EXPECT_EQ(shadowRadius(*tile), 10);
        const auto background = driver.find(tab + "BackgroundImageView");
        EXPECT_EQ(cornerRadius(*background), 10);
        EXPECT_TRUE(background->clipsToBounds());
    }
}

TEST_F(TabScreen, theRowStands20PointsInFromTheSidesAnd15AboveTheSafeArea) {
    const auto screen = master->view()->bounds();
    const auto frame = row()->frame();
    EXPECT_EQ(frame.minX(), 20);
    EXPECT_EQ(frame.maxX(), screen.width() - 20);
    // The inset is taken off before the 15 points: a screen 844 high with a bottom inset of 34
    // puts the row's lower edge at 795.
    EXPECT_EQ(frame.maxY(), screen.height() - master->view()->safeAreaInsets().bottom - 15);
    // The container fills the screen, so the row lies over the flows and takes no room from them.
    EXPECT_EQ(driver.find("containerView")->frame(), screen);
    EXPECT_EQ(master->tabBarBottomConstraint->constant(), -15);
}

TEST_F(TabScreen, aTapOnATileShowsItsFlowAndGivesItTheChosenLook) {
    // The repeated wallpapers tap checks that tapping the chosen tile leaves it chosen. The walk
    // ends on avatars, hence the selected index 0 at the end.
    const std::pair<const char*, const char*> walk[] = {
        {"wallpapersView", "--*-"}, {"wallpapersView", "--*-"}, {"enhanceView", "---*"},
        {"searchView", "-*--"},     {"avatarsView", "*---"},
    };
    for (const auto& [tile, look] : walk) {
        driver.tap(tile);
        // Cuts off the four letters of "View": "wallpapersView" has 14, and the first 10 give
        // "wallpapers".
        const std::string tab = std::string(tile).substr(0, std::string(tile).size() - 4);
        EXPECT_TRUE(driver.find(tab + " flow")) << tile;
        EXPECT_EQ(looks(), look) << tile;
    }
    // The flows keep their stacks while another tab is chosen.
    EXPECT_EQ(master->customTabBarController->selectedIndex(), 0);
}

TEST_F(TabScreen, selectTabOutsideTheFourTabsChangesNothing) {
    // Moves away from the opening tab first, so that a wrong fall back to tab 0 would show up as
    // "*---".
    driver.tap("searchView");
    // 4 is the first index past the end and -1 the last one before the start.
    master->selectTab(4);
    master->selectTab(-1);
    EXPECT_EQ(looks(), "-*--");
}

TEST_F(TabScreen, hidingAndShowingTheRowSpringsItsAlphaAndOffset) {
    master->setTabBarHidden(true);
    // Read before time moves on, while the animation is still attached to the row.
    const auto alpha = row()->animationForProperty("alpha");
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->duration, 0.25);
    EXPECT_EQ(alpha->springDamping, 1);
    EXPECT_EQ(alpha->initialSpringVelocity, 0.5);
    EXPECT_EQ(alpha->curve, UIViewAnimationCurve::easeOut);
    // The property holds its final value as soon as the animation starts, whereas isHidden changes
    // only in the completion, 0.25 seconds later.
    EXPECT_EQ(row()->transform(), CGAffineTransform::makeTranslation(0, 10));
    EXPECT_FALSE(row()->isHidden());
    driver.advance(0.25);
    EXPECT_TRUE(row()->isHidden());
    EXPECT_EQ(row()->alpha(), 0);

    master->setTabBarHidden(false);
    EXPECT_FALSE(row()->isHidden());  // at once, so that it can animate in
    driver.advance(0.25);
    EXPECT_EQ(row()->alpha(), 1);
    EXPECT_TRUE(row()->transform().isIdentity());
    // Checks that the tiles still answer taps after the row has been away.
    driver.tap("searchView");
    EXPECT_EQ(looks(), "-*--");
}

TEST_F(TabScreen, theRowEndsAsTheLastCallAsked) {
    // Hiding twice ends hidden; the first hide's completion comes while the second runs.
    master->setTabBarHidden(true);
    // Stops the first hide partway through its 0.25 seconds, so the second call meets a running
    // animation.
    driver.advance(0.1);
    master->setTabBarHidden(true);
    // The second hide runs from 0.1 to 0.35 seconds, which is just where this advance ends.
    driver.advance(0.25);
    EXPECT_TRUE(row()->isHidden());

    // Showing while shown never hides the row on the way.
    master->setTabBarHidden(false);
    driver.advance(0.25);
    master->setTabBarHidden(false);
    // Checked both right after the call and after the animation, to catch a row that vanishes only
    // for a while.
    EXPECT_FALSE(row()->isHidden());
    driver.advance(0.25);
    EXPECT_FALSE(row()->isHidden());

    // A hide interrupted by a show: its completion must not hide the row that was asked back.
    master->setTabBarHidden(true);
    driver.advance(0.1);
    // Sets the flag back to false at 0.1 seconds, so the completion of the hide finds that the row
    // is wanted again.
    master->setTabBarHidden(false);
    driver.advance(0.25);
    EXPECT_FALSE(row()->isHidden());
    EXPECT_EQ(row()->alpha(), 1);
}

TEST_F(TabScreen, aScreenInAFlowSwitchesTheWholeTabScreensStyle) {
    // The root screen of the search flow, which sits two levels down: inside its navigation
    // controller, inside the embedded tab bar controller.
    const auto flowRoot = flows[1]->router()->navigationController()->viewControllers().front();
    TabScreenLink link;
    // The master is the root of the outer stack, so the override lands on the master itself, and
    // the flow's screen takes the style over through its traits.
    link.setNavigationRootInterfaceStyle(*flowRoot, UIUserInterfaceStyle::dark);
    EXPECT_EQ(master->overrideUserInterfaceStyle(), UIUserInterfaceStyle::dark);
    EXPECT_EQ(flowRoot->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::dark);
    link.setNavigationRootInterfaceStyle(*flowRoot, UIUserInterfaceStyle::light);
    EXPECT_EQ(flowRoot->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::light);

    // The same link is used again, so this request goes through the controller it has already
    // found.
    link.setTabBarHidden(*flowRoot, true);
    driver.advance(0.25);
    EXPECT_TRUE(row()->isHidden());
}

TEST_F(TabScreen, theWaitingScreenPushedInAFlowTurnsTheTabScreenDark) {
    // Starts from light, so that the dark style checked below can come only from the pushed
    // screen.
    master->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
    master->setTabBarHidden(true);  // as the order list does before it pushes
    // Built by the app's own assembly for the first flow, so the real waiting screen makes the
    // request, not a test double.
    const auto waiting = app.container()->resolve<GenerationTimeAssembly>().build(flows[0]);
    flows[0]->router()->push(waiting, false);
    driver.waitFor("hideButton");
    EXPECT_EQ(master->overrideUserInterfaceStyle(), UIUserInterfaceStyle::dark);

    driver.tap("hideButton");
    // The label belongs to the root of the first flow, so finding it shows that the button led
    // back there.
    driver.waitFor("avatars flow");
}

TEST(TabBarPresenter, givesEachFlowItsItemAndMakesATabScreenOverThem) {
    const auto first = std::make_shared<UIViewController>();
    const auto second = std::make_shared<UIViewController>();
    const auto icon = std::make_shared<UIImage>();
    // One item has only the plain image and the other only the selected one, so swapping the two
    // arguments would be noticed.
    const TabBarPresenter presenter({{"One", first, icon, nullptr}, {"Two", second, nullptr, icon}});
    EXPECT_EQ(presenter.makeViewControllers(), (std::vector<std::shared_ptr<UIViewController>>{first, second}));
    EXPECT_EQ(first->tabBarItem()->title(), "One");
    EXPECT_EQ(first->tabBarItem()->image(), icon);
    EXPECT_EQ(second->tabBarItem()->selectedImage(), icon);

    const auto master = std::dynamic_pointer_cast<MasterViewController>(presenter.toPresent());
    ASSERT_TRUE(master);
    // The screen's view has not been asked for here; the flows are already in place before it
    // loads.
    EXPECT_EQ(master->viewControllers, (std::vector<std::shared_ptr<UIViewController>>{first, second}));
    // The first screen is still held, so a second one cannot turn up at the same address by
    // chance.
    EXPECT_NE(presenter.toPresent(), master);
}
