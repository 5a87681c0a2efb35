/*
 * Checks the frame that modules are built on: how an assembly wires a module, how long its objects
 * live, how a router pushes the next module and shows alerts, and how storyboard and style names
 * are found. The fixture sets up a flow in a key window, and most tests build a module in it and
 * reach its presenter through the controller's output and its router through the presenter. Work
 * queued on the main run loop has to be drained before a closed alert counts as gone.
 */
#include <gtest/gtest.h>

#include "Common/Coordinators/BaseCoordinator.h"
#include "Common/Coordinators/CoordinatorAssemblyBuild.h"
#include "Common/Modules/ModuleInterfaceStyle.h"
#include "Common/Modules/tests/FrameTestModule.h"
#include "Dispatch/MainRunLoop.h"
#include "TestSupport/ManualClockScope.h"
#include "UIKit/UIAlertController.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIWindow.h"

namespace {
class ModuleFlowCoordinator final : public BaseCoordinator {
public:
    using BaseCoordinator::BaseCoordinator;
};

// Its run-time name has no dot, for the branch of className that returns the name whole.
class BareNamedController final : public UIViewController {
public:
    NS_RUNTIME_NAME("BareNamedController")
};

// A flow shown in a key window whose container knows the test module.
class ModuleFrameTest : public ::testing::Test {
protected:
    // Declared first, so the clock is in place before the other members are made and is destroyed
    // after them.
    test_support::ManualClockScope clock;
    std::shared_ptr<DependencyContainer> container =
        std::make_shared<DependencyContainer>(std::make_shared<AssemblyFactory>());
    std::shared_ptr<ModuleFlowCoordinator> coordinator;
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();

    ModuleFrameTest() {
        // The scene and the assembly are registered here, so that every test can build the module
        // or route to it.
        registerFrameTestStoryboard();
        container->apply<FrameTestAssembly>();
        coordinator = buildFlowCoordinator<ModuleFlowCoordinator>(container);
        window->setRootViewController(coordinator->toPresent());
        window->makeKeyAndVisible();
        // Lets work queued by showing the window finish before a test looks at the flow.
        platform::MainRunLoop::drain();
    }

    Module<FrameTestModuleInput, FrameTestModuleOutput> build() {
        return container->resolve<FrameTestAssembly>().build(coordinator);
    }
    // The controller must be a FrameTestViewController, since the result of the inner cast is used
    // unchecked. The outer cast gives null if the output is not the presenter.
    static std::shared_ptr<FrameTestPresenter> presenterOf(const std::shared_ptr<UIViewController>& controller) {
        return std::dynamic_pointer_cast<FrameTestPresenter>(
            std::dynamic_pointer_cast<FrameTestViewController>(controller)->output);
    }
    // Null both when nothing is presented and when what is presented is not an alert.
    std::shared_ptr<UIAlertController> presentedAlert() const {
        return std::dynamic_pointer_cast<UIAlertController>(coordinator->toPresent()->presentedViewController());
    }
};
}  // namespace

TEST_F(ModuleFrameTest, theAssemblyWiresTheFiveObjectsOfAModule) {
    const auto module = build();
    const auto controller = std::dynamic_pointer_cast<FrameTestViewController>(module.view);
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->storyboard()->name(), "FrameTest");
    const auto presenter = presenterOf(controller);
    ASSERT_TRUE(presenter);
    EXPECT_EQ(module.toPresent(), controller);
    // The presenter has several base classes, each possibly at its own address, so it is cast to
    // the same interface before the pointers are compared.
    EXPECT_EQ(module.input.get(), static_cast<FrameTestModuleInput*>(presenter.get()));
    EXPECT_EQ(module.output.get(), static_cast<FrameTestModuleOutput*>(presenter.get()));
    EXPECT_EQ(presenter->view.lock().get(), static_cast<FrameTestViewInput*>(controller.get()));
    EXPECT_TRUE(std::dynamic_pointer_cast<FrameTestInteractor>(presenter->interactor));
    EXPECT_EQ(presenter->service, "resolved");
    // "FrameTest" has no row in the table of moduleInterfaceStyle, so the controller's style stays
    // untouched.
    EXPECT_EQ(controller->overrideUserInterfaceStyle(), UIUserInterfaceStyle::unspecified);

    const auto router = std::dynamic_pointer_cast<FrameTestRouter>(presenter->router);
    ASSERT_TRUE(router);
    EXPECT_EQ(router->coordinator().get(), static_cast<CoordinatorType*>(coordinator.get()));
    EXPECT_EQ(router->container(), container);
    EXPECT_EQ(router->toPresent(), coordinator->toPresent());

    // Loading the view runs viewDidLoad and with it viewIsReady. No one has set a greeting, so the
    // label shows the presenter's initial "unset".
    controller->loadViewIfNeeded();
    EXPECT_EQ(controller->title(), "FrameTest");
    EXPECT_EQ(controller->greetingLabel->text(), "unset");
}

TEST_F(ModuleFrameTest, eachBuildMakesNewObjectsThatLiveAsLongAsTheirController) {
    // Optional so that the module can be dropped before the end of the test; it holds the
    // presenter too, as its input and output.
    auto first = std::make_optional(build());
    const auto second = build();
    EXPECT_NE(first->view, second.view);
    EXPECT_NE(first->input, second.input);

    // From here the controller is held apart from the module. Dropping the module leaves the
    // presenter alive through the controller's output, and dropping the controller then frees it,
    // which fails if anything else holds either of them strongly.
    std::shared_ptr<UIViewController> controller = first->view;
    const std::weak_ptr<FrameTestPresenter> presenter = presenterOf(controller);
    first.reset();
    EXPECT_FALSE(presenter.expired());
    controller.reset();
    EXPECT_TRUE(presenter.expired());
}

TEST(ModuleInterfaceStyle, theAssembliesOfEightModulesSetTheirStyle) {
    // The last four names have no style; "settings" among them shows that case matters.
    const std::pair<const char*, std::optional<UIUserInterfaceStyle>> cases[] = {
        {"Settings", UIUserInterfaceStyle::dark},         {"GenerationTime", UIUserInterfaceStyle::dark},
        {"UploadPhotos", UIUserInterfaceStyle::light},    {"UploadingPhotos", UIUserInterfaceStyle::light},
        {"UploadSettings", UIUserInterfaceStyle::light},  {"UploadSettingsStyles", UIUserInterfaceStyle::light},
        {"CreateNewWallpapers", UIUserInterfaceStyle::light}, {"AnimatedBenefits", UIUserInterfaceStyle::light},
        {"Main", std::nullopt},                           {"WallpaperPreview", std::nullopt},
        {"BlackOnboard", std::nullopt},                   {"settings", std::nullopt},
    };
    for (const auto& [module, style] : cases) EXPECT_EQ(moduleInterfaceStyle(module), style) << module;
}

TEST(ClassName, dropsTheModulePrefixOfTheRunTimeName) {
    // In "Orvelle.FrameTestViewController" the dot is at index 7, so the name is taken from index
    // 8.
    EXPECT_EQ(className<FrameTestViewController>(), "FrameTestViewController");
    EXPECT_EQ(className<BareNamedController>(), "BareNamedController");
}

TEST_F(ModuleFrameTest, aRouteBuildsTheNextModuleWritesItsInputAndPushesIt) {
    const auto root = build();
    // The root comes first, so that the pushed module makes the stack exactly two deep.
    coordinator->router()->setRootModule(root, true);
    const auto router = std::dynamic_pointer_cast<FrameTestRouter>(presenterOf(root.view)->router);

    router->openNext("Hello");
    const auto& stack = coordinator->router()->navigationController()->viewControllers();
    ASSERT_EQ(stack.size(), 2u);
    const auto next = std::dynamic_pointer_cast<FrameTestViewController>(stack.back());
    ASSERT_TRUE(next);
    EXPECT_EQ(presenterOf(next)->greeting, "Hello");
    // The label already holds the text, so the input was written before the view loaded; the other
    // way round it would read "unset".
    EXPECT_EQ(next->greetingLabel->text(), "Hello");
    EXPECT_FALSE(next->hidesBottomBarWhenPushed());
}

TEST_F(ModuleFrameTest, withItsCoordinatorGoneARouterOpensAndShowsNothing) {
    const auto module = build();
    const auto router = std::dynamic_pointer_cast<FrameTestRouter>(presenterOf(module.view)->router);
    // Kept on its own, because the navigation controller can no longer be reached through the
    // coordinator once that is reset.
    const auto navigation = coordinator->router()->navigationController();
    // This drops the last strong pointer: the router does not keep its coordinator alive, and both
    // calls below must then do nothing.
    coordinator.reset();

    EXPECT_EQ(router->coordinator(), nullptr);
    EXPECT_EQ(router->toPresent(), nullptr);
    router->openNext("Hello");
    router->showAlert("Title", "Message");
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

TEST_F(ModuleFrameTest, anAlertHasOneLiteralOkButtonThatRunsTheHandlerIfAny) {
    // Only the router is kept. The module is released at the end of this line, and an alert needs
    // just the router and the coordinator.
    const auto router = std::dynamic_pointer_cast<FrameTestRouter>(presenterOf(build().view)->router);
    int handled = 0;
    for (const bool withHandler : {false, true}) {
        if (withHandler) {
            router->showAlertWithHandler("Upload failed", "Try again", [&] { ++handled; });
        } else {
            router->showAlert("Upload failed", "Try again");
        }
        const auto alert = presentedAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), "Upload failed");
        EXPECT_EQ(alert->message(), "Try again");
        EXPECT_EQ(alert->preferredStyle(), UIAlertController::Style::alert);
        ASSERT_EQ(alert->actions().size(), 1u);
        EXPECT_EQ(alert->actions()[0]->title(), "OK");
        EXPECT_EQ(alert->actions()[0]->style(), UIAlertAction::Style::cancel);
        alert->performAction(alert->actions()[0]);
        // The alert must be gone before the next round, or presentedAlert could find the old one.
        platform::MainRunLoop::drain();
        EXPECT_EQ(presentedAlert(), nullptr);
    }
    // One after two rounds: the plain alert ran no handler, and the second alert ran its handler
    // once.
    EXPECT_EQ(handled, 1);
}

TEST_F(ModuleFrameTest, theSettingsAlertOffersNotNowThenSettingsWhichOpensTheAppsSettingsPage) {
    const auto router = std::dynamic_pointer_cast<FrameTestRouter>(presenterOf(build().view)->router);
    // The application object is shared by the whole process, so the test compares with the count
    // at its start and not with zero.
    const auto opened = UIApplication::shared().openedURLs().size();
    router->showSettingsAlert("Can't save", "Allow access", openAppSettingsPage);
    auto alert = presentedAlert();
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->title(), "Not Now");
    EXPECT_EQ(alert->actions()[0]->style(), UIAlertAction::Style::cancel);
    EXPECT_EQ(alert->actions()[1]->title(), "Settings");
    EXPECT_EQ(alert->actions()[1]->style(), UIAlertAction::Style::default_);

    alert->performAction(alert->actions()[0]);
    platform::MainRunLoop::drain();
    EXPECT_EQ(UIApplication::shared().openedURLs().size(), opened);

    // An action closes its alert, so the second button needs a new one.
    router->showSettingsAlert("Can't save", "Allow access", openAppSettingsPage);
    alert = presentedAlert();
    alert->performAction(alert->actions()[1]);
    platform::MainRunLoop::drain();
    ASSERT_EQ(UIApplication::shared().openedURLs().size(), opened + 1);
    EXPECT_EQ(UIApplication::shared().openedURLs().back().absoluteString(), UIApplication::openSettingsURLString);
}

TEST_F(ModuleFrameTest, aRouteToAModuleThatIsNotRegisteredStopsTheAppEvenWithoutItsCoordinator) {
    // No assembly is applied to this container, and the router gets no coordinator either. A known
    // module without a coordinator is quietly skipped, as tested above, but an unregistered one
    // still has to stop the app.
    const auto empty = std::make_shared<DependencyContainer>(std::make_shared<AssemblyFactory>());
    const auto router = std::make_shared<FrameTestRouter>(std::shared_ptr<CoordinatorType>(), empty);
    // EXPECT_DEATH runs the route in a child process, so the stop does not end the test run.
    EXPECT_DEATH(router->openNext("Hello"), "Assemblay 'FrameTestAssembly' has't been registered");
}
