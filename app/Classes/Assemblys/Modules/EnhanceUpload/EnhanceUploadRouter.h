/*
 * Declares the router that takes the upload module on to the result or out of its flow;
 * BaseModuleRouter supplies the constructors.
 */
#pragma once

#include "Assemblys/Modules/EnhanceUpload/EnhanceUploadProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class EnhanceUploadRouter final : public BaseModuleRouter, public EnhanceUploadRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void openResult(std::shared_ptr<UIImage> beforeImage, const std::string& afterImage) override;
    void closeFlow() override;
};
