/*
 * Declares the upload screen's router, which the presenter reaches through its protocol to move on
 * or go back.
 */
#pragma once

#include <string>

#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class UploadingPhotosRouter final : public BaseModuleRouter, public UploadingPhotosRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void openUploadSettings(const std::string& orderId) override;
    void close() override;
};
