/*
 * Sets the contracts between the parts of the animated benefits screen: the view reports that it
 * is ready and that continue was tapped, and gets its title back.
 */
#pragma once

#include <string>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Modules/FinishOnboardingRoutable.h"

class AnimatedBenefitsModuleInput {
public:
    virtual ~AnimatedBenefitsModuleInput() = default;
};

class AnimatedBenefitsModuleOutput : public ModuleOutput {};

class AnimatedBenefitsViewInput {
public:
    virtual ~AnimatedBenefitsViewInput() = default;
    virtual void setScreenTitle(const std::string& title) = 0;
};

class AnimatedBenefitsViewOutput {
public:
    virtual ~AnimatedBenefitsViewOutput() = default;
    virtual void viewIsReady() = 0;
    virtual void didTapContinue() = 0;
};

class AnimatedBenefitsInteractorInput {
public:
    virtual ~AnimatedBenefitsInteractorInput() = default;
};

/* Virtual inheritance lets these bases merge with the same ones inherited virtually elsewhere in a
   router, so each exists once. */
class AnimatedBenefitsRouterProtocol : public virtual AlertRoutable, public virtual FinishOnboardingRoutable {};
