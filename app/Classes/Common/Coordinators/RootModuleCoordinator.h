#pragma once

#include "Common/Coordinators/BaseCoordinator.h"

// A coordinator whose start puts one module at the root of its flow's stack, replacing the placeholder its assembly
// put there, with the navigation bar hidden or shown. A flow coordinator is then one line besides its marker type:
//     class OnBoardingCoordinator final : public RootModuleCoordinator<WelcomeAssembly, true>,
//                                         public OnBoardingCoordinatorType {
//     public:
//         using RootModuleCoordinator::RootModuleCoordinator;
//     };
template <class FirstModuleAssembly, bool hidesBar>
class RootModuleCoordinator : public BaseCoordinator {
public:
    using BaseCoordinator::BaseCoordinator;

    void start() override {
        const auto module = container()->template resolve<FirstModuleAssembly>().build(shared_from_this());
        router()->setRootModule(module, hidesBar);
    }
};
