#pragma once

#include <memory>
#include <optional>

#include "Common/Coordinators/Router.h"
#include "Common/DI/DependencyContainer.h"
#include "UIKit/UITraitCollection.h"

// How a flow's navigation controller looks when it is made, besides its bottom controller.
struct FlowNavigationOptions {
    // Hides the navigation bar view itself.
    bool hidesNavigationBarView = false;
    std::optional<UIUserInterfaceStyle> interfaceStyle;
};

// The initial controller of the storyboard "Launch Screen", the placeholder at the bottom of the app's stack and of
// the onboarding flows' stacks until their first screen replaces it. A storyboard without one stops the app: it ships
// with the app, so that is a fault of the build.
std::shared_ptr<UIViewController> launchScreenController();

// A navigation controller with `bottom` as its root, set up as `options` say, and the Router that drives it.
std::shared_ptr<Router> makeFlowRouter(std::shared_ptr<UIViewController> bottom, FlowNavigationOptions options = {});

// The build of a coordinator assembly: the flow's navigation controller over `bottom` (a blank controller unless
// another is given), a Router over it, and the coordinator made with the assembly's container and that router:
//     std::shared_ptr<MainCoordinatorType> MainCoordinatorAssembly::build() const {
//         return buildFlowCoordinator<MainCoordinator>(container);
//     }
template <class Coordinator>
std::shared_ptr<Coordinator> buildFlowCoordinator(std::shared_ptr<DependencyContainer> container,
                                                  std::shared_ptr<UIViewController> bottom =
                                                      std::make_shared<UIViewController>(),
                                                  FlowNavigationOptions options = {}) {
    return std::make_shared<Coordinator>(std::move(container), makeFlowRouter(std::move(bottom), options));
}
