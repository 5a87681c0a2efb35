#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Services/UploadListModels.h"

// The order list, root of the Avatars tab: the device's avatar orders, newest first, each opening the screen that
// fits its status; a button to start a new order and a menu that opens the settings sheet.

class MainModuleInput {
public:
    virtual ~MainModuleInput() = default;
};

class MainModuleOutput : public ModuleOutput {};

class MainViewInput {
public:
    virtual ~MainViewInput() = default;
    // The table reloads its rows, then the empty state follows them.
    virtual void reload() = 0;
};

class MainViewOutput {
public:
    virtual ~MainViewOutput() = default;
    // The rows: the shared list's orders in reverse, the last one first.
    virtual const std::vector<OrdersPackModel>& orders() const = 0;
    virtual void viewIsReady() = 0;
    // Asks the shared list for the server's orders again; a change reloads the rows.
    virtual void refreshOrders() = 0;
    virtual void ordersLoaded(bool changed) = 0;
    virtual void didSelectOrder(int row) = 0;
    virtual void didTapCreate() = 0;
    virtual void didTapMenu() = 0;
};

class MainInteractorInput {
public:
    virtual ~MainInteractorInput() = default;
};

class MainRouterProtocol : public virtual AlertRoutable {
public:
    virtual void openSettings() = 0;
    // Photo choice for the order; an empty id starts a new order.
    virtual void openUploadPhotos(const std::string& orderId) = 0;
    virtual void openUploadSettings(const std::string& orderId) = 0;
    virtual void openGenerationTime(const std::shared_ptr<OrdersInfo>& order) = 0;
    virtual void openPackPreview(const std::vector<std::shared_ptr<OrdersResults>>& items, const std::string& title) = 0;
};
