/*
 * Joins the shared onboarding router to this screen's router interface, adding only the inherited
 * constructors.
 */
#pragma once

#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoProtocols.h"
#include "Common/Modules/OnboardingModuleRouter.h"

class WelcomeVideoRouter final : public OnboardingModuleRouter, public WelcomeVideoRouterProtocol {
public:
    using OnboardingModuleRouter::OnboardingModuleRouter;
};
