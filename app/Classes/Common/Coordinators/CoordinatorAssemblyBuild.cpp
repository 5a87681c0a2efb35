/*
 * Supplies the placeholder controller and the configured router from which the coordinator
 * assemblies build their flows.
 */
#include "Common/Coordinators/CoordinatorAssemblyBuild.h"

#include "Core/FatalError.h"
#include "Resources/R.h"

std::shared_ptr<UIViewController> launchScreenController() {
    auto controller = R::storyboard::launchScreen().instantiateInitialViewController();
    if (!controller) fatalError("The storyboard \"Launch Screen\" has no initial view controller");
    return controller;
}

std::shared_ptr<Router> makeFlowRouter(std::shared_ptr<UIViewController> bottom, FlowNavigationOptions options) {
    const auto navigationController = UINavigationController::make(std::move(bottom));
    // Hides the bar view only; the controller's own bar flag is separate and is set by
    // Router::setRootModule.
    if (options.hidesNavigationBarView) navigationController->navigationBar()->setHidden(true);
    // Without a value the navigation controller keeps the style it was made with.
    if (options.interfaceStyle) navigationController->setOverrideUserInterfaceStyle(*options.interfaceStyle);
    return Router::make(navigationController);
}
