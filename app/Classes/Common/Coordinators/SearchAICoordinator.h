#pragma once

#include <memory>

#include "Assemblys/Modules/SearchAI/SearchAIAssembly.h"
#include "Common/Coordinators/RootModuleCoordinator.h"
#include "Common/DI/Assembly.h"

class SearchAICoordinatorType : public virtual CoordinatorType {};

// The Search AI tab's flow: the search screen at its root, with the navigation bar hidden, then what it opens.
class SearchAICoordinator final : public RootModuleCoordinator<SearchAIAssembly, true>, public SearchAICoordinatorType {
public:
    using RootModuleCoordinator::RootModuleCoordinator;
};

class SearchAICoordinatorAssembly : public Assembly {
public:
    using Assembly::Assembly;

    std::shared_ptr<SearchAICoordinatorType> build() const;
};
