#include "Common/Coordinators/CoordinatorAssemblyBuild.h"

std::shared_ptr<Router> makeFlowRouter(std::shared_ptr<UIViewController> bottom, FlowNavigationOptions options) {
    const auto navigationController = UINavigationController::make(std::move(bottom));
    if (options.hidesNavigationBarView) navigationController->navigationBar()->setHidden(true);
    if (options.interfaceStyle) navigationController->setOverrideUserInterfaceStyle(*options.interfaceStyle);
    return Router::make(navigationController);
}
