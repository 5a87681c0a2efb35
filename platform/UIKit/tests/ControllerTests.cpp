/*
 * Checks how controllers behave inside navigation stacks, tab bars and modal presentations, mostly
 * through the exact order of their appearance callbacks. Named controllers write entries such as
 * "A.willAppear" to a shared log, and takeLog hands over what has gathered since its last call. A
 * test therefore shows a controller, takes or discards the setup entries, acts, and compares the
 * rest. Other tests cover inherited interface style and the order and handlers of alert actions.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

using Log = std::vector<std::string>;

class ControllerTests : public UIKitTest {};

TEST_F(ControllerTests, pushAndPopSendTheAppearanceCallbacksInThePlatformsOrder) {
    const auto a = controller("A");
    const auto navigation = UINavigationController::make(a);
    show(navigation);
    EXPECT_EQ(takeLog(), (Log{"A.didLoad", "A.willAppear", "A.didAppear"}));

    const auto b = controller("B");
    navigation->pushViewController(b, true);
    // B's view loads before A hears anything, then both "will" callbacks come before both "did"
    // callbacks. The pop below keeps this pattern, without a load since B's view already exists.
    EXPECT_EQ(takeLog(), (Log{"B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"}));
    EXPECT_EQ(b->navigationController(), navigation);
    EXPECT_EQ(b->view()->superview(), navigation->view());
    // The covered controller stays on the stack, but its view leaves the tree.
    EXPECT_EQ(a->view()->superview(), nullptr);

    EXPECT_EQ(navigation->popViewController(true), b);
    EXPECT_EQ(takeLog(), (Log{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(navigation->popViewController(true), nullptr);  // only the root is left
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(ControllerTests, popToRootReturnsThePoppedControllersBottomToTopAndOnlyTheTopOneDisappears) {
    const auto a = controller("A");
    const auto navigation = UINavigationController::make(a);
    show(navigation);
    const auto b = controller("B");
    const auto c = controller("C");
    navigation->pushViewController(b, false);
    navigation->pushViewController(c, false);
    // Discards the entries from showing and pushing, so the next comparison sees the pop alone.
    takeLog();

    const auto popped = navigation->popToRootViewController(true);
    EXPECT_EQ(popped, (std::vector<std::shared_ptr<UIViewController>>{b, c}));
    // B is returned as popped but logs nothing: C covered it, so it was not on screen when the pop
    // began.
    EXPECT_EQ(takeLog(), (Log{"C.willDisappear", "A.willAppear", "C.didDisappear", "A.didAppear"}));
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{a}));
}

TEST_F(ControllerTests, theNavigationDelegateSeesThePoppedControllerAsTheTransitionsFromController) {
    // Records, at the moment didShow arrives, which controller the transition came from and
    // whether the stack still holds it. Without a coordinator the from-controller is null, which
    // is not found on the stack, so the second entry is false.
    struct Delegate : UINavigationControllerDelegate {
        std::vector<std::shared_ptr<UIViewController>> from;
        std::vector<bool> stillOnStack;
        void didShow(UINavigationController& navigation, const std::shared_ptr<UIViewController>&, bool) override {
            const auto coordinator = navigation.transitionCoordinator();
            from.push_back(coordinator ? coordinator->viewControllerForKey(UITransitionContextViewControllerKey::from)
                                       : nullptr);
            const auto& stack = navigation.viewControllers();
            stillOnStack.push_back(std::find(stack.begin(), stack.end(), from.back()) != stack.end());
        }
    };
    const auto delegate = std::make_shared<Delegate>();
    const auto a = controller("A");
    const auto navigation = UINavigationController::make(a);
    navigation->setDelegate(delegate);
    show(navigation);
    const auto b = controller("B");
    navigation->pushViewController(b, true);
    // A swipe-back that runs to its end; the result says whether there was anything to pop.
    ASSERT_TRUE(navigation->performInteractivePop());

    // The delegate was set before the first show, so a count of two also proves that showing the
    // root sent no didShow. ASSERT stops the test here, as the indexes below would otherwise read
    // past the end.
    ASSERT_EQ(delegate->from.size(), 2u);
    EXPECT_EQ(delegate->from[0], a);  // the push: from-controller still on the stack
    EXPECT_TRUE(delegate->stillOnStack[0]);
    EXPECT_EQ(delegate->from[1], b);  // the swipe-back: from-controller popped
    EXPECT_FALSE(delegate->stillOnStack[1]);
    EXPECT_EQ(navigation->transitionCoordinator(), nullptr);  // only during the transition

    navigation->setViewControllers({controller("C")}, false);  // not animated: no coordinator
    EXPECT_EQ(delegate->from.back(), nullptr);
}

TEST_F(ControllerTests, tabSelectionMovesAppearanceBetweenTheTabs) {
    const auto tabs = std::make_shared<UITabBarController>();
    const auto first = controller("First");
    const auto second = controller("Second");
    tabs->setViewControllers({first, second});
    show(tabs);
    // The second tab logs nothing, not even a load: its view is made when the tab is first
    // selected.
    EXPECT_EQ(takeLog(), (Log{"First.didLoad", "First.willAppear", "First.didAppear"}));

    tabs->setSelectedIndex(1);
    EXPECT_EQ(takeLog(), (Log{"Second.didLoad", "First.willDisappear", "Second.willAppear", "First.didDisappear",
                              "Second.didAppear"}));
    tabs->setSelectedIndex(1);  // the selected tab again
    // With two tabs the valid indexes are 0 and 1; 7 is ignored and the selection stays on the
    // second tab.
    tabs->setSelectedIndex(7);  // out of range
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(second->tabBarController(), tabs);
}

TEST_F(ControllerTests, appearanceReachesControllersInsideContainersInsideContainers) {
    const auto root = controller("Root");
    const auto navigation = UINavigationController::make(root);
    const auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({navigation});
    const auto outer = UINavigationController::make(tabs);
    show(outer);
    // The chain is outer navigation, tab bar, inner navigation, root. One entry per callback shows
    // that the nested containers pass appearance down without sending it twice.
    EXPECT_EQ(takeLog(), (Log{"Root.didLoad", "Root.willAppear", "Root.didAppear"}));
}

TEST_F(ControllerTests, fullScreenPresentationTakesThePresenterAwayAndDismissalBringsItBack) {
    const auto a = controller("A");
    show(a);
    takeLog();
    const auto b = controller("B");
    b->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    bool presented = false;
    // The completion handler has run by the time present returns, even though the call is
    // animated, so the flag can be checked at once.
    a->present(b, true, [&] { presented = true; });
    EXPECT_TRUE(presented);
    // Unlike in a push, the arriving controller's didAppear comes before the leaving one's
    // didDisappear.
    EXPECT_EQ(takeLog(), (Log{"B.didLoad", "A.willDisappear", "B.willAppear", "B.didAppear", "A.didDisappear"}));
    EXPECT_EQ(a->presentedViewController(), b);
    EXPECT_EQ(b->presentingViewController(), a);
    // Full screen takes the presenter's view out of the window, leaving B's view as the sole
    // subview.
    EXPECT_EQ(window->subviews(), (std::vector<std::shared_ptr<UIView>>{b->view()}));

    // Called on the presented controller itself, which has presented nothing, so it dismisses
    // itself.
    b->dismiss(true);
    EXPECT_EQ(takeLog(), (Log{"B.willDisappear", "A.willAppear", "A.didAppear", "B.didDisappear"}));
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(window->subviews(), (std::vector<std::shared_ptr<UIView>>{a->view()}));
}

// Notes, at each disappearance, whether it came from its own dismissal.
class DismissalWatcher : public UIViewController {
    NS_RUNTIME_NAME("DismissalWatcher")
    std::vector<bool> beingDismissed;
    // Both overrides add an entry, so one disappearance leaves a pair: the state at its start,
    // then at its end.
    void viewWillDisappear(bool) override { beingDismissed.push_back(isBeingDismissed()); }
    void viewDidDisappear(bool) override { beingDismissed.push_back(isBeingDismissed()); }
};

TEST_F(ControllerTests, aControllerIsBeingDismissedOnlyDuringItsOwnDismissal) {
    const auto root = controller("Root");
    show(root);
    const auto watcher = std::make_shared<DismissalWatcher>();
    watcher->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    root->present(watcher, false);
    const auto cover = controller("Cover");
    cover->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    watcher->present(cover, false);  // covered, not dismissed
    // This brings the watcher back on screen, which is an appearance and adds no entry.
    cover->dismiss(false);
    watcher->dismiss(false);
    // The first pair comes from being covered, the second from the watcher's own dismissal.
    // Afterwards the flag is down again.
    EXPECT_EQ(watcher->beingDismissed, (std::vector<bool>{false, false, true, true}));
    EXPECT_FALSE(watcher->isBeingDismissed());
}

TEST_F(ControllerTests, aSheetLeavesThePresenterInPlaceAndASecondPresentationIsRefused) {
    const auto a = controller("A");
    show(a);
    takeLog();
    const auto sheet = controller("Sheet");
    // No modal style is set, so this is the default presentation: A's view stays in the window and
    // A gets no callbacks.
    a->present(sheet, true);
    EXPECT_EQ(takeLog(), (Log{"Sheet.didLoad", "Sheet.willAppear", "Sheet.didAppear"}));
    EXPECT_EQ(window->subviews().size(), 2u);

    a->present(controller("Other"), true);  // already presenting: only a warning
    EXPECT_EQ(a->presentedViewController(), sheet);
    // Called on the presenter this time, which takes away the sheet it presented. A never
    // disappeared, so it logs no appearance either.
    a->dismiss(false);
    EXPECT_EQ(takeLog(), (Log{"Sheet.willDisappear", "Sheet.didDisappear"}));
}

TEST_F(ControllerTests, interfaceStyleResolvesThroughParentsAndPresentation) {
    const auto root = controller("Root");
    const auto navigation = UINavigationController::make(root);
    show(navigation);
    EXPECT_EQ(root->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::light);

    // Set after the tree is already on screen: the child controller and its view must give the new
    // style on the next read, not one kept from before.
    navigation->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::dark);
    EXPECT_EQ(root->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::dark);
    EXPECT_EQ(root->view()->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::dark);

    const auto presented = controller("Presented");
    root->present(presented, false);
    // The presented controller is no child of the navigation controller. It gets dark through its
    // presenter, root, which in turn has it from its parent.
    EXPECT_EQ(presented->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::dark);  // from the presenter
    presented->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
    EXPECT_EQ(presented->view()->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::light);
    root->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);  // its own beats its parent's
    EXPECT_EQ(root->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::light);
}

TEST_F(ControllerTests, alertActionsKeepTheirOrderAndRunTheirHandlerAfterTheAlertIsDismissed) {
    const auto root = controller("Root");
    show(root);
    std::vector<std::string> handled;
    const auto alert = UIAlertController::make("Title", "Message", UIAlertController::Style::alert);
    alert->addAction(UIAlertAction::make("Later", UIAlertAction::Style::cancel));
    alert->addAction(UIAlertAction::make("Settings", UIAlertAction::Style::default_, [&](UIAlertAction& action) {
        // The suffix tells whether root still had a presented controller when the handler ran.
        handled.push_back(*action.title() + (root->presentedViewController() ? " while shown" : " after dismissal"));
    }));
    root->present(alert, true);
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->title(), "Later");
    EXPECT_EQ(alert->actionsInDisplayOrder()[0]->title(), "Later");  // two actions: cancel on the left

    // Performs "Settings", the second action added. The handler runs before this call returns, so
    // its entry can be compared straight away.
    alert->performAction(alert->actions()[1]);
    EXPECT_EQ(handled, (std::vector<std::string>{"Settings after dismissal"}));

    // Title and message may both be absent. Despite the variable's name this is an alert, so the
    // three-button order of that style applies: Cancel is added first yet shown last.
    const auto sheet = UIAlertController::make(std::nullopt, std::nullopt, UIAlertController::Style::alert);
    sheet->addAction(UIAlertAction::make("Cancel", UIAlertAction::Style::cancel));
    sheet->addAction(UIAlertAction::make("One", UIAlertAction::Style::default_));
    sheet->addAction(UIAlertAction::make("Two", UIAlertAction::Style::destructive));
    EXPECT_EQ(sheet->actionsInDisplayOrder().back()->title(), "Cancel");  // more than two: cancel last
}

TEST(ControllerDeathTest, aSecondCancelActionStopsTheProgram) {
    // EXPECT_DEATH runs the block in a child process, so the stop does not end the test run, and
    // matches the text against what the child wrote to its error output.
    EXPECT_DEATH(
        {
            const auto alert = UIAlertController::make("T", "M", UIAlertController::Style::alert);
            alert->addAction(UIAlertAction::make("A", UIAlertAction::Style::cancel));
            alert->addAction(UIAlertAction::make("B", UIAlertAction::Style::cancel));
        },
        "only have one action with a style of UIAlertActionStyleCancel");
}
