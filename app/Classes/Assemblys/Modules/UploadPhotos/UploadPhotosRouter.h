/*
 * Declares the two ways out of the photo choice, on to the upload or back to the screen beneath,
 * on top of the shared router base.
 */
#pragma once

#include <string>
#include <vector>

#include "Assemblys/Modules/UploadPhotos/UploadPhotosProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class UploadPhotosRouter final : public BaseModuleRouter, public UploadPhotosRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void openUploadingPhotos(std::vector<JPEGData> photos, const std::string& orderId) override;
    void close() override;
};
