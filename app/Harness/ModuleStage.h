#pragma once

#include <memory>

#include "Common/Coordinators/BaseCoordinator.h"
#include "Common/DI/DependencyContainer.h"
#include "UIKit/UIWindow.h"

// A key window of its own whose navigation stack has a built module (or another screen) at its root: how a screen is
// shown on its own, before the launch flow leads to it (the harness's showModule, the script command "show"). The
// stage's flow coordinator owns the module, as a real flow would; both live as long as the stage.
class ModuleStage {
public:
    explicit ModuleStage(std::shared_ptr<DependencyContainer> container);

    // Builds the module of `Assembly` for the stage's coordinator, lets `writeInput` write its input, makes it the
    // root of the stage's navigation stack (bar shown) and the stage's window the key window. Gives the module.
    template <class Assembly, class WriteInput>
    auto show(WriteInput writeInput) {
        auto module = container_->resolve<Assembly>().build(coordinator_);
        writeInput(*module.input);
        showScreen(module);
        return module;
    }
    template <class Assembly>
    auto show() {
        return show<Assembly>([](auto&) {});
    }

    // Makes `screen` the root of the stage's navigation stack (bar shown unless `hideBar`) and the stage's window
    // the key window: a screen that is not a module, such as the tab screen.
    void showScreen(const Presentable& screen, bool hideBar = false);

    std::shared_ptr<CoordinatorType> coordinator() const { return coordinator_; }
    const std::shared_ptr<UIWindow>& window() const { return window_; }

private:

    std::shared_ptr<DependencyContainer> container_;
    std::shared_ptr<BaseCoordinator> coordinator_;
    std::shared_ptr<UIWindow> window_;
};
