#pragma once

#include <memory>

#include "Common/Coordinators/BaseCoordinator.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"

class MainCoordinatorType : public virtual CoordinatorType {};

// The Avatars tab's flow: the order list at the root of its stack, the bar hidden.
class MainCoordinator final : public BaseCoordinator, public MainCoordinatorType {
public:
    using BaseCoordinator::BaseCoordinator;

    void start() override;
};

class MainCoordinatorAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    std::shared_ptr<MainCoordinatorType> build() const;
};
