/*
 * Uses the shared onboarding router as it is, under the quiz's router interface.
 */
#pragma once

#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizProtocols.h"
#include "Common/Modules/OnboardingModuleRouter.h"

class BenefitsQuizRouter final : public OnboardingModuleRouter, public BenefitsQuizRouterProtocol {
public:
    using OnboardingModuleRouter::OnboardingModuleRouter;
};
