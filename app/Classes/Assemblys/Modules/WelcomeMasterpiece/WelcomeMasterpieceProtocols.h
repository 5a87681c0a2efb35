/*
 * Sets the contracts between the parts of the card screen. The view reports its events and reads
 * the cards through the output, the presenter answers through the view input, and the router ends
 * the onboarding. The cards are there once viewIsReady has run, which then asks the view to
 * reload.
 */
#pragma once

#include <string>
#include <vector>

#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceItem.h"
#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Modules/FinishOnboardingRoutable.h"

class WelcomeMasterpieceModuleInput {
public:
    virtual ~WelcomeMasterpieceModuleInput() = default;
};

class WelcomeMasterpieceModuleOutput : public ModuleOutput {};

class WelcomeMasterpieceViewInput {
public:
    virtual ~WelcomeMasterpieceViewInput() = default;
    virtual void setScreenTitle(const std::string& title) = 0;
    // Shows the cards the presenter now has.
    virtual void reloadCards() = 0;
};

class WelcomeMasterpieceViewOutput {
public:
    virtual ~WelcomeMasterpieceViewOutput() = default;
    virtual void viewIsReady() = 0;
    virtual void didTapContinue() = 0;
    // The cards, in display order.
    virtual const std::vector<WelcomeMasterpieceItem>& cards() const = 0;
};

class WelcomeMasterpieceInteractorInput {
public:
    virtual ~WelcomeMasterpieceInteractorInput() = default;
};

// Adds nothing to its bases; virtual inheritance keeps a single copy of each when a router also
// gets them by another path.
class WelcomeMasterpieceRouterProtocol : public virtual AlertRoutable, public virtual FinishOnboardingRoutable {};
