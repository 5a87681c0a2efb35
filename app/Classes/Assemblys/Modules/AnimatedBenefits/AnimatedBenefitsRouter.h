/*
 * Takes its construction from the shared onboarding router and adds no routing of its own.
 */
#pragma once

#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsProtocols.h"
#include "Common/Modules/OnboardingModuleRouter.h"

class AnimatedBenefitsRouter final : public OnboardingModuleRouter, public AnimatedBenefitsRouterProtocol {
public:
    using OnboardingModuleRouter::OnboardingModuleRouter;
};
