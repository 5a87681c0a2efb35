/*
 * Puts a screen at the root of a navigation stack owned by the stage's coordinator, and shows it
 * in a window that is made for the first screen and reused for later ones.
 */
#include "Harness/ModuleStage.h"

#include "Common/Coordinators/CoordinatorAssemblyBuild.h"

namespace {
// The flow of a stage: it only holds the stage's navigation stack.
class StageCoordinator final : public BaseCoordinator {
public:
    using BaseCoordinator::BaseCoordinator;
};
}  // namespace

// The coordinator is built from the member, since the parameter has been moved from; `container_`
// is declared first, so it is already set.
ModuleStage::ModuleStage(std::shared_ptr<DependencyContainer> container)
    : container_(std::move(container)), coordinator_(buildFlowCoordinator<StageCoordinator>(container_)) {}

void ModuleStage::showScreen(const Presentable& screen, bool hideBar) {
    coordinator_->router()->setRootModule(screen, hideBar);
    if (!window_) {
        window_ = std::make_shared<UIWindow>();
        window_->setRootViewController(coordinator_->toPresent());
    }
    window_->makeKeyAndVisible();
}
