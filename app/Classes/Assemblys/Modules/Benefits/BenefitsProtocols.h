/*
 * Sets the contracts between the parts of the benefits screen. Calls run from the view to its
 * output, for readiness and the close tap; the view input asks nothing of the view, and the router
 * role covers alerts and ending the onboarding.
 */
#pragma once

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Modules/FinishOnboardingRoutable.h"

class BenefitsModuleInput {
public:
    virtual ~BenefitsModuleInput() = default;
};

class BenefitsModuleOutput : public ModuleOutput {};

class BenefitsViewInput {
public:
    virtual ~BenefitsViewInput() = default;
};

class BenefitsViewOutput {
public:
    virtual ~BenefitsViewOutput() = default;
    virtual void viewIsReady() = 0;
    virtual void didTapClose() = 0;
};

class BenefitsInteractorInput {
public:
    virtual ~BenefitsInteractorInput() = default;
};

class BenefitsRouterProtocol : public virtual AlertRoutable, public virtual FinishOnboardingRoutable {};
