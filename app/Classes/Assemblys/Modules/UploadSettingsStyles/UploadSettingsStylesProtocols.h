/*
 * Declares the interfaces between the parts of the style module. The caller hands in gender and
 * order id through the module input, the controller reports taps through the view output, and the
 * presenter answers through the view input and the router.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Network/OrderReplyModels.h"
#include "Common/Services/UploadListModels.h"
#include "UIKit/UIGeometry.h"

class UploadSettingsStylesModuleInput {
public:
    virtual ~UploadSettingsStylesModuleInput() = default;
    // Call it before viewIsReady, since a later change does not filter the tiles again.
    virtual void setGender(std::string gender) = 0;
    virtual void setOrderId(std::string orderId) = 0;
};

class UploadSettingsStylesModuleOutput : public ModuleOutput {};

class UploadSettingsStylesViewInput {
public:
    virtual ~UploadSettingsStylesViewInput() = default;
    // The items must already hold their new state, because the tiles are drawn from styleItems().
    virtual void reloadItems(const std::vector<IndexPath>& indexPaths) = 0;
};

class UploadSettingsStylesRouterProtocol : public virtual AlertRoutable {
public:
    virtual void openGenerationTime(const std::shared_ptr<OrdersInfo>& order) = 0;
    // Back to the root of the flow's stack, the order list.
    virtual void popToRootModule() = 0;
};

class UploadSettingsStylesViewOutput {
public:
    virtual ~UploadSettingsStylesViewOutput() = default;
    virtual void viewIsReady() = 0;
    // The index is the position in styleItems(); the path is handed back to reloadItems to redraw
    // that tile.
    virtual void toggleStyle(int index, const IndexPath& indexPath) = 0;
    virtual void continueTapped() = 0;
    // The tiles the grid shows, read directly.
    virtual const std::vector<UploadSettingsItem>& styleItems() const = 0;
    // The close button goes straight to the module's router.
    virtual UploadSettingsStylesRouterProtocol& moduleRouter() const = 0;
};

class UploadSettingsStylesInteractorInput {
public:
    virtual ~UploadSettingsStylesInteractorInput() = default;
};
