/*
 * Sets the boundaries between the parts of the onboarding module, so that screen and presenter
 * know each other only through interfaces. The screen reports loading and its final tap, and the
 * presenter answers with a title.
 */
#pragma once

#include <string>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Modules/FinishOnboardingRoutable.h"

class BlackOnboardModuleInput {
public:
    virtual ~BlackOnboardModuleInput() = default;
};

class BlackOnboardModuleOutput : public ModuleOutput {};

class BlackOnboardViewInput {
public:
    virtual ~BlackOnboardViewInput() = default;
    virtual void setScreenTitle(const std::string& title) = 0;
};

class BlackOnboardViewOutput {
public:
    virtual ~BlackOnboardViewOutput() = default;
    virtual void viewIsReady() = 0;
    /* Sent for the tap that ends the flow, not for the one that changes the step. */
    virtual void didTapContinue() = 0;
};

class BlackOnboardInteractorInput {
public:
    virtual ~BlackOnboardInteractorInput() = default;
};

class BlackOnboardRouterProtocol : public virtual AlertRoutable, public virtual FinishOnboardingRoutable {};
