/*
 * The contracts between the parts of the gender screen. Whoever opens it writes the order id
 * through the module input; the view reports taps to its output and reads the sections from it,
 * and the output answers through the view input or moves on through the router.
 */
#pragma once

#include <string>
#include <vector>

#include "Assemblys/Modules/UploadSettings/UploadSettingsTableModel.h"
#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "UIKit/UIGeometry.h"

class UploadSettingsModuleInput {
public:
    virtual ~UploadSettingsModuleInput() = default;
    virtual void setOrderId(std::string orderId) = 0;
};

class UploadSettingsModuleOutput : public ModuleOutput {};

class UploadSettingsViewInput {
public:
    virtual ~UploadSettingsViewInput() = default;
    virtual void reloadRows(const std::vector<IndexPath>& indexPaths) = 0;
};

class UploadSettingsRouterProtocol : public virtual AlertRoutable {
public:
    virtual void openUploadSettingsStyles(const std::string& gender, const std::string& orderId) = 0;
    // Back to the root of the flow's stack, the order list.
    virtual void popToRootModule() = 0;
};

class UploadSettingsViewOutput {
public:
    virtual ~UploadSettingsViewOutput() = default;
    virtual void viewIsReady() = 0;
    // With isSingleChoice the choice moves to the tapped row, otherwise that row alone is toggled;
    // a section or row outside tableItems() is ignored.
    virtual void didSelectItem(int section, int row, bool isSingleChoice, const IndexPath& indexPath) = 0;
    virtual void continueTapped() = 0;
    // The sections the table shows, read directly.
    virtual const std::vector<UploadSettingsTableModel>& tableItems() const = 0;
    // The close button goes straight to the module's router.
    virtual UploadSettingsRouterProtocol& moduleRouter() const = 0;
};

class UploadSettingsInteractorInput {
public:
    virtual ~UploadSettingsInteractorInput() = default;
};
