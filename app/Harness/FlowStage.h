#pragma once

#include <memory>

#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/DependencyContainer.h"
#include "UIKit/UINavigationController.h"
#include "UIKit/UIWindow.h"

namespace harness {

// A flow's coordinator started on its own, as the app coordinator starts an onboarding flow: built by its assembly,
// its completion set, started, and its navigation controller shown in a key window of its own. The completion counts
// the ends and lets the coordinator go, as the app coordinator removes its child, so a later end finds it gone.
class FlowStage {
public:
    template <class CoordinatorAssembly>
    static std::unique_ptr<FlowStage> start(DependencyContainer& container) {
        auto stage = std::unique_ptr<FlowStage>(new FlowStage());
        stage->coordinator_ = container.resolve<CoordinatorAssembly>().build();
        stage->navigationController_ = stage->coordinator_->router()->navigationController();
        stage->coordinator_->setCompletion([flow = stage.get()] {
            ++flow->finishes_;
            flow->coordinator_.reset();
        });
        stage->coordinator_->start();
        stage->window_->setRootViewController(stage->navigationController_);
        stage->window_->makeKeyAndVisible();
        return stage;
    }

    // How many times the flow ended.
    int finishes() const { return finishes_; }
    // The flow's coordinator until it ended.
    const std::shared_ptr<CoordinatorType>& coordinator() const { return coordinator_; }
    const std::shared_ptr<UINavigationController>& navigationController() const { return navigationController_; }

private:
    FlowStage() = default;

    std::shared_ptr<CoordinatorType> coordinator_;
    std::shared_ptr<UINavigationController> navigationController_;
    std::shared_ptr<UIWindow> window_ = std::make_shared<UIWindow>();
    int finishes_ = 0;
};

}  // namespace harness
