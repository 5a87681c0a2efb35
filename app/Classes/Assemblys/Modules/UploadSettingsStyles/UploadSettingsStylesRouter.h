#pragma once

#include <memory>

#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class UploadSettingsStylesRouter final : public BaseModuleRouter, public UploadSettingsStylesRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    // The waiting screen for the order, in the dark style, pushed over this one.
    void openGenerationTime(const std::shared_ptr<OrdersInfo>& order) override;
    void popToRootModule() override;
};
