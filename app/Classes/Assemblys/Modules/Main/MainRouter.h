/*
 * Declares the order list's router, which joins the shared module router with the navigation calls
 * of MainRouterProtocol, the only side of it that the presenter is typed against.
 */
#pragma once

#include "Assemblys/Modules/Main/MainProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class MainRouter final : public BaseModuleRouter, public MainRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void openSettings() override;
    void openUploadPhotos(const std::string& orderId) override;
    void openUploadSettings(const std::string& orderId) override;
    void openGenerationTime(const std::shared_ptr<OrdersInfo>& order) override;
    void openPackPreview(const std::vector<std::shared_ptr<OrdersResults>>& items, const std::string& title) override;
};
