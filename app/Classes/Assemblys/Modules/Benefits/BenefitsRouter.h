/*
 * Uses the shared onboarding router as it is, under the benefits screen's router interface.
 */
#pragma once

#include "Assemblys/Modules/Benefits/BenefitsProtocols.h"
#include "Common/Modules/OnboardingModuleRouter.h"

class BenefitsRouter final : public OnboardingModuleRouter, public BenefitsRouterProtocol {
public:
    using OnboardingModuleRouter::OnboardingModuleRouter;
};
