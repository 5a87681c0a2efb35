/*
 * Joins the shared onboarding router to this module's router interface, adding no routing of its
 * own.
 */
#pragma once

#include "Assemblys/Modules/BlackOnboard/BlackOnboardProtocols.h"
#include "Common/Modules/OnboardingModuleRouter.h"

class BlackOnboardRouter final : public OnboardingModuleRouter, public BlackOnboardRouterProtocol {
public:
    using OnboardingModuleRouter::OnboardingModuleRouter;
};
