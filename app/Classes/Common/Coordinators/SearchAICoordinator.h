#pragma once

#include <memory>

#include "Common/Coordinators/BaseCoordinator.h"
#include "Common/DI/Assembly.h"

class SearchAICoordinatorType : public virtual CoordinatorType {};

// The Search AI tab's flow: its root screen, then what that screen opens.
class SearchAICoordinator final : public BaseCoordinator, public SearchAICoordinatorType {
public:
    using BaseCoordinator::BaseCoordinator;

    // The search screen replaces the blank bottom of the flow's stack, with the navigation bar hidden.
    void start() override;
};

class SearchAICoordinatorAssembly : public Assembly {
public:
    using Assembly::Assembly;

    std::shared_ptr<SearchAICoordinatorType> build() const;
};
