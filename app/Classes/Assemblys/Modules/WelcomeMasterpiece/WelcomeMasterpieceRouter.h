/*
 * Declares a router without code of its own; OnboardingModuleRouter supplies the behaviour, and
 * the protocol gives the presenter its view of it.
 */
#pragma once

#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceProtocols.h"
#include "Common/Modules/OnboardingModuleRouter.h"

class WelcomeMasterpieceRouter final : public OnboardingModuleRouter, public WelcomeMasterpieceRouterProtocol {
public:
    using OnboardingModuleRouter::OnboardingModuleRouter;
};
