/*
 * Declares the gender screen's two ways out, on to the style choice and back to the order list.
 */
#pragma once

#include <string>

#include "Assemblys/Modules/UploadSettings/UploadSettingsProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class UploadSettingsRouter final : public BaseModuleRouter, public UploadSettingsRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void openUploadSettingsStyles(const std::string& gender, const std::string& orderId) override;
    void popToRootModule() override;
};
