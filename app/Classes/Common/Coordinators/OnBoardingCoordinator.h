#pragma once

#include <memory>

#include "Assemblys/Modules/Welcome/WelcomeAssembly.h"
#include "Common/Coordinators/RootModuleCoordinator.h"
#include "Common/DI/Assembly.h"

class OnBoardingCoordinatorType : public virtual CoordinatorType {};

// The basic onboarding: Welcome at the root, bar hidden; its screens push the rest and end it.
class OnBoardingCoordinator final : public RootModuleCoordinator<WelcomeAssembly, true>,
                                    public OnBoardingCoordinatorType {
public:
    using RootModuleCoordinator::RootModuleCoordinator;
};

class OnBoardingCoordinatorAssembly : public Assembly {
public:
    using Assembly::Assembly;

    // The flow over the launch screen, the navigation bar view hidden.
    std::shared_ptr<OnBoardingCoordinatorType> build() const;
};
