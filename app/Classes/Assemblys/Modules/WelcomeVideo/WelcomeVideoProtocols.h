/*
 * Abstract interfaces through which the parts of the welcome video screen talk to each other. The
 * view tells its output that it is ready and later that the video is over, and a title comes back
 * through the view input.
 */
#pragma once

#include <string>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Modules/FinishOnboardingRoutable.h"

class WelcomeVideoModuleInput {
public:
    virtual ~WelcomeVideoModuleInput() = default;
};

class WelcomeVideoModuleOutput : public ModuleOutput {};

class WelcomeVideoViewInput {
public:
    virtual ~WelcomeVideoViewInput() = default;
    virtual void setScreenTitle(const std::string& title) = 0;
};

class WelcomeVideoViewOutput {
public:
    virtual ~WelcomeVideoViewOutput() = default;
    virtual void viewIsReady() = 0;
    // The video has ended or the user tapped it away.
    virtual void didFinishVideo() = 0;
};

class WelcomeVideoInteractorInput {
public:
    virtual ~WelcomeVideoInteractorInput() = default;
};

// The bases are virtual, so a class that also inherits them virtually by another path holds one
// copy of each.
class WelcomeVideoRouterProtocol : public virtual AlertRoutable, public virtual FinishOnboardingRoutable {};
