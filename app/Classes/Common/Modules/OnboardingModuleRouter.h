#pragma once

#include "Common/Modules/BaseModuleRouter.h"
#include "Common/Modules/FinishOnboardingRoutable.h"

// The base of the module routers of onboarding screens that can end their flow: a module router with the one
// shared finishOnboarding.
//     class BenefitsRouter final : public OnboardingModuleRouter, public BenefitsRouterProtocol {
//     public:
//         using OnboardingModuleRouter::OnboardingModuleRouter;
//     };
class OnboardingModuleRouter : public BaseModuleRouter, public virtual FinishOnboardingRoutable {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void finishOnboarding() override;
};
