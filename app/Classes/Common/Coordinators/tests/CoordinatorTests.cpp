/*
 * Exercises the router and the coordinator base without launching the app. The router tests push,
 * pop and present on a navigation controller in a key window under a manual clock, and their
 * completions append names to a log that is compared with the expected order. The coordinator
 * tests build small coordinators from a bare container and follow what happens to children as they
 * are added and removed.
 */
#include <gtest/gtest.h>

#include "Common/Coordinators/BaseCoordinator.h"
#include "Common/Coordinators/CoordinatorAssemblyBuild.h"
#include "Common/Coordinators/Router.h"
#include "Dispatch/MainRunLoop.h"
#include "TestSupport/ManualClockScope.h"
#include "UIKit/UIWindow.h"

namespace {
using Controllers = std::vector<std::shared_ptr<UIViewController>>;

// A router over a navigation controller shown in a key window, and a log of the completions that ran.
class RouterTest : public ::testing::Test {
protected:
    // Declared first, so the manual clock is in place before any controller or window is made and
    // goes away after them.
    test_support::ManualClockScope clock;
    std::shared_ptr<UIViewController> root = std::make_shared<UIViewController>();
    // Reads root, so it must stay below it: members are initialised in declaration order, and the
    // other way round the router would get a null controller.
    std::shared_ptr<Router> router = makeFlowRouter(root);
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    std::vector<std::string> ran;

    RouterTest() {
        window->setRootViewController(router->navigationController());
        window->makeKeyAndVisible();
        // Runs what showing the window queued, so that a test body starts from a settled stack.
        platform::MainRunLoop::drain();
    }

    std::shared_ptr<UIViewController> pushWithCompletion(const std::string& name) {
        auto controller = std::make_shared<UIViewController>();
        // The name is captured by copy because the completion runs long after this call's argument
        // is gone. The log is reached through the fixture.
        router->push(PresentableViewController(controller), false, [this, name] { ran.push_back(name); });
        return controller;
    }
    const Controllers& stack() const { return router->navigationController()->viewControllers(); }
};
}  // namespace

TEST_F(RouterTest, isTheDelegateOfTheNavigationControllerItHoldsAndPresentsIt) {
    EXPECT_EQ(router->navigationController()->delegate(), router);
    EXPECT_EQ(router->toPresent(), router->navigationController());
    EXPECT_EQ(stack(), Controllers{root});
}

TEST_F(RouterTest, pushSetsTheBottomBarFlagAndNeverPushesANavigationController) {
    const auto pushed = std::make_shared<UIViewController>();
    router->push(PresentableViewController(pushed), true);
    EXPECT_TRUE(pushed->hidesBottomBarWhenPushed());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(stack(), (Controllers{root, pushed}));

    const auto navigation = UINavigationController::make(std::make_shared<UIViewController>());
    // A refused push must not leave its completion behind either. The pop below takes the plain
    // controller, which was pushed without one, so the log has to stay empty.
    router->push(PresentableViewController(navigation), false, [this] { ran.push_back("navigation"); });
    EXPECT_EQ(stack(), (Controllers{root, pushed}));
    router->popModule(true);
    EXPECT_TRUE(ran.empty());
}

TEST_F(RouterTest, aCompletionRunsOnceWhenItsControllerLeavesByTheRouterOrByTheSwipeBack) {
    router->popModule(true);  // only the root: nothing popped
    EXPECT_EQ(stack(), Controllers{root});

    pushWithCompletion("popped");
    router->popModule(true);
    EXPECT_EQ(ran, std::vector<std::string>{"popped"});

    const auto swiped = pushWithCompletion("swiped");
    // The stack is now root, swiped, after. The router's pop takes the last one and the gesture
    // then takes swiped, which gives the log popped, after, swiped.
    pushWithCompletion("after");
    router->popModule(true);
    // This pop does not go through the router's own methods, so the completion can run only if the
    // router notices the change as navigation delegate. The assertion stops the test if the
    // gesture is refused, since the checks below would then mean nothing.
    ASSERT_TRUE(router->navigationController()->performInteractivePop());
    EXPECT_EQ(stack(), Controllers{root});
    EXPECT_EQ(ran, (std::vector<std::string>{"popped", "after", "swiped"}));

    router->push(PresentableViewController(swiped), false);  // pushed again without a completion
    router->popModule(true);
    // Still three: a completion is dropped once it has run, so the same controller leaving a
    // second time adds nothing.
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(RouterTest, popToRootRunsTheCompletionsInTheOrderThePlatformReturnsThePoppedControllers) {
    pushWithCompletion("first");
    pushWithCompletion("second");
    pushWithCompletion("third");
    router->popToRootModule(true);
    // The order is that of the stack from the bottom up. Three single pops would have logged
    // third, second, first.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(stack(), Controllers{root});
}

TEST_F(RouterTest, setRootRunsEveryCompletionOnceThenReplacesTheStackAndSetsTheBar) {
    pushWithCompletion("first");
    pushWithCompletion("second");
    const auto newRoot = std::make_shared<UIViewController>();
    router->setRootModule(PresentableViewController(newRoot), true);
    // The router keeps completions in a map keyed by controller pointer, so they run in address
    // order, which can differ from one run to the next. Sorting makes the comparison independent
    // of it.
    std::sort(ran.begin(), ran.end());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(stack(), Controllers{newRoot});
    EXPECT_TRUE(router->navigationController()->isNavigationBarHidden());

    router->setRootModule(PresentableViewController(std::make_shared<UIViewController>()), false);
    // The first replacement used up both completions, so the second has none to run and the count
    // stays at two. The bar flag is applied in both directions, which is why it is checked again.
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_FALSE(router->navigationController()->isNavigationBarHidden());
}

TEST_F(RouterTest, presentUsesTheStyleOnTheNavigationController) {
    const auto presented = std::make_shared<UIViewController>();
    router->present(PresentableViewController(presented), UIModalPresentationStyle::fullScreen);
    EXPECT_EQ(presented->modalPresentationStyle(), UIModalPresentationStyle::fullScreen);
    // The presentation belongs to the navigation controller and leaves its stack alone, unlike a
    // push.
    EXPECT_EQ(router->navigationController()->presentedViewController(), presented);
}

TEST(FlowCoordinatorBuild, makesTheNavigationOverTheBottomControllerAsTheOptionsSay) {
    // With no options given, the bar stays visible and the style is left for the surroundings to
    // decide.
    const auto plain = makeFlowRouter(std::make_shared<UIViewController>());
    EXPECT_FALSE(plain->navigationController()->navigationBar()->isHidden());
    EXPECT_EQ(plain->navigationController()->overrideUserInterfaceStyle(), UIUserInterfaceStyle::unspecified);

    const auto bottom = std::make_shared<UIViewController>();
    const auto dark =
        makeFlowRouter(bottom, {.hidesNavigationBarView = true, .interfaceStyle = UIUserInterfaceStyle::dark});
    EXPECT_EQ(dark->navigationController()->viewControllers(), Controllers{bottom});
    // This is the bar view's own hidden flag, not the navigation controller's
    // isNavigationBarHidden, which the root replacement tests above check.
    EXPECT_TRUE(dark->navigationController()->navigationBar()->isHidden());
    EXPECT_EQ(dark->navigationController()->overrideUserInterfaceStyle(), UIUserInterfaceStyle::dark);
}

namespace {
// A coordinator written the way the app's are: the base, and a marker type that refines CoordinatorType.
class FlowCoordinatorType : public virtual CoordinatorType {};

// Records each start option instead of showing anything. start is not overridden, so an entry from
// it shows that the base passes it on to startWith without an option.
class FlowCoordinator final : public BaseCoordinator, public FlowCoordinatorType {
public:
    using BaseCoordinator::BaseCoordinator;
    std::vector<std::optional<StartOption>> starts;
    void startWith(std::optional<StartOption> option) override { starts.push_back(option); }
};

// Each call makes a container of its own, so coordinators joined in the tests below share nothing
// but the parent and child links.
std::shared_ptr<FlowCoordinator> makeCoordinator() {
    return buildFlowCoordinator<FlowCoordinator>(
        std::make_shared<DependencyContainer>(std::make_shared<AssemblyFactory>()));
}
}  // namespace

TEST(BaseCoordinator, isBuiltOverABlankFlowAndStartsWithoutAnOption) {
    const auto container = std::make_shared<DependencyContainer>(std::make_shared<AssemblyFactory>());
    // Held by the marker type, as the app's assemblies return their coordinators; the cast further
    // down gets back to the recorded starts.
    const std::shared_ptr<FlowCoordinatorType> coordinator = buildFlowCoordinator<FlowCoordinator>(container);
    EXPECT_EQ(coordinator->container(), container);
    EXPECT_EQ(coordinator->toPresent(), coordinator->router()->navigationController());
    // No bottom controller was given, yet the stack is not empty: a blank one stands there until a
    // root is set.
    ASSERT_EQ(coordinator->router()->navigationController()->viewControllers().size(), 1u);
    EXPECT_EQ(coordinator->completion(), nullptr);
    coordinator->start();
    coordinator->startWith(StartOption::home);
    EXPECT_EQ(std::dynamic_pointer_cast<FlowCoordinator>(coordinator)->starts,
              (std::vector<std::optional<StartOption>>{std::nullopt, StartOption::home}));
}

TEST(BaseCoordinator, addsEachChildOnceAndIgnoresTheRemovalOfAStranger) {
    const auto parent = makeCoordinator();
    const auto child = makeCoordinator();
    parent->addDependency(child);
    parent->addDependency(child);
    EXPECT_EQ(parent->childCoordinators().size(), 1u);
    // Neither a coordinator that was never added nor null matches a child, so both removals leave
    // the single entry in place.
    parent->removeDependency(makeCoordinator());
    parent->removeDependency(nullptr);
    EXPECT_EQ(parent->childCoordinators().size(), 1u);
    parent->removeDependency(child);
    EXPECT_TRUE(parent->childCoordinators().empty());
}

// The tree is parent over sibling and child, child over grandchild and itself, grandchild over
// greatGrandchild. Removal has to empty the child's branch without touching the sibling and
// without recursing forever on the child's link to itself.
TEST(BaseCoordinator, removingAChildEmptiesItsWholeSubtreeAndEndsIt) {
    const auto parent = makeCoordinator();
    const auto sibling = makeCoordinator();
    auto child = makeCoordinator();
    auto grandchild = makeCoordinator();
    const auto greatGrandchild = makeCoordinator();
    grandchild->addDependency(greatGrandchild);
    child->addDependency(grandchild);
    child->addDependency(child);  // listed in its own children: left alone by its own removal
    parent->addDependency(sibling);
    parent->addDependency(child);

    const std::weak_ptr<FlowCoordinator> weakGrandchild = grandchild;
    // Gives up the test's own reference, leaving the child's list as the grandchild's only owner.
    // Its expiry below then proves that the removal cleared that list.
    grandchild.reset();
    parent->removeDependency(child);

    EXPECT_EQ(parent->childCoordinators(), std::vector<std::shared_ptr<CoordinatorType>>{sibling});
    // The test still holds the child, so its list can be read after the removal: the grandchild is
    // gone and the self-link remains.
    EXPECT_EQ(child->childCoordinators(), std::vector<std::shared_ptr<CoordinatorType>>{child});
    EXPECT_TRUE(weakGrandchild.expired());
    child->removeDependency(child);  // breaks the self-reference
}
