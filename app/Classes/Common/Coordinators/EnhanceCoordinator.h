#pragma once

#include <memory>

#include "Common/Coordinators/BaseCoordinator.h"
#include "Common/DI/Assembly.h"

class EnhanceCoordinatorType : public virtual CoordinatorType {};

// The Enhance tab's flow: the Enhance list at the root of its stack, with the navigation bar hidden.
class EnhanceCoordinator final : public BaseCoordinator, public EnhanceCoordinatorType {
public:
    using BaseCoordinator::BaseCoordinator;
    void start() override;
};

class EnhanceCoordinatorAssembly : public Assembly {
public:
    using Assembly::Assembly;
    std::shared_ptr<EnhanceCoordinatorType> build() const;
};
