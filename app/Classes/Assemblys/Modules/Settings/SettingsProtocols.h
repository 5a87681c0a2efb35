/*
 * Declares the interfaces that connect the settings sheet's parts: the view reports that it has
 * loaded and which row was tapped, and gets its title in return. The module input and the
 * interactor interface carry no calls.
 */
#pragma once

#include <string>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"

class SettingsModuleInput {
public:
    virtual ~SettingsModuleInput() = default;
};

class SettingsModuleOutput : public ModuleOutput {};

class SettingsViewInput {
public:
    virtual ~SettingsViewInput() = default;
    virtual void setScreenTitle(const std::string& title) = 0;
};

class SettingsViewOutput {
public:
    virtual ~SettingsViewOutput() = default;
    virtual void viewIsReady() = 0;
    virtual void didTapTerms() = 0;
    virtual void didTapPrivacy() = 0;
};

class SettingsInteractorInput {
public:
    virtual ~SettingsInteractorInput() = default;
};

// The sheet opens no module of its own.
class SettingsRouterProtocol : public virtual AlertRoutable {};
