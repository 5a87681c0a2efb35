#pragma once

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Network/URLRequest.h"

class WelcomeModuleInput {
public:
    virtual ~WelcomeModuleInput() = default;
};

class WelcomeModuleOutput : public ModuleOutput {};

class WelcomeViewInput {
public:
    virtual ~WelcomeViewInput() = default;
    // Loads the page in a web view of no size that is never shown and stays on the screen as long as it does.
    virtual void loadInvisiblePage(const URLRequest& request) = 0;
};

class WelcomeViewOutput {
public:
    virtual ~WelcomeViewOutput() = default;
    virtual void sendInstallPing() = 0;
    virtual void viewIsReady() = 0;
    virtual void didTapContinue() = 0;
};

class WelcomeInteractorInput {
public:
    virtual ~WelcomeInteractorInput() = default;
};

class WelcomeRouterProtocol : public virtual AlertRoutable {
public:
    virtual void showBenefits() = 0;
};
