#pragma once

#include <memory>

#include "Assemblys/Modules/BlackOnboard/BlackOnboardAssembly.h"
#include "Common/Coordinators/RootModuleCoordinator.h"
#include "Common/DI/Assembly.h"

// The dark two-step onboarding ("on_black"): its one screen, over a plain controller with the bar shown.
class BlackOnboardCoordinatorType : public virtual CoordinatorType {};

class BlackOnboardCoordinator final : public RootModuleCoordinator<BlackOnboardAssembly, true>, public BlackOnboardCoordinatorType {
public:
    using RootModuleCoordinator::RootModuleCoordinator;
};

class BlackOnboardCoordinatorAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    std::shared_ptr<BlackOnboardCoordinatorType> build() const;
};
