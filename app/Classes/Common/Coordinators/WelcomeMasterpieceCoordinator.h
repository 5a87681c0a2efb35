/*
 * Ties the carousel screen to a flow of its own: the coordinator takes its root screen from the
 * carousel's assembly, and the coordinator assembly builds it.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceAssembly.h"
#include "Common/Coordinators/RootModuleCoordinator.h"
#include "Common/DI/Assembly.h"

// The video carousel onboarding ("on_mil"): the carousel screen alone, in the dark style.
class WelcomeMasterpieceCoordinatorType : public virtual CoordinatorType {};

class WelcomeMasterpieceCoordinator final : public RootModuleCoordinator<WelcomeMasterpieceAssembly, false>, public WelcomeMasterpieceCoordinatorType {
public:
    using RootModuleCoordinator::RootModuleCoordinator;
};

class WelcomeMasterpieceCoordinatorAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    // Returns the marker type, so callers depend on the coordinator interface and not on the final
    // class.
    std::shared_ptr<WelcomeMasterpieceCoordinatorType> build() const;
};
