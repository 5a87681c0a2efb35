#pragma once

#include <memory>

#include "Common/Coordinators/BaseCoordinator.h"
#include "Common/DI/Assembly.h"
#include "Common/TabBarPresenter/TabBarPresenter.h"

class TabBarCoordinatorType : public virtual CoordinatorType {};

// The four-tab screen: each tab a flow of its own, with its own coordinator, stack and router, kept as a child for
// the rest of the run.
class TabBarCoordinator final : public BaseCoordinator, public TabBarCoordinatorType {
public:
    using BaseCoordinator::BaseCoordinator;

    // Builds and starts the flows in tab order: Avatars, Search AI, Wallpapers, Enhance.
    void start() override;
    // A new tab screen over the flows; stops the app when they were not built yet.
    std::shared_ptr<UIViewController> toPresent() const override;

    std::shared_ptr<TabBarPresenter> tabBarPresenter;
};

class TabBarCoordinatorAssembly : public Assembly {
public:
    using Assembly::Assembly;

    std::shared_ptr<TabBarCoordinatorType> build() const;
};
