/*
 * Leads on to the upload screen with the photos and the order id, or back by popping this screen.
 */
#include "Assemblys/Modules/UploadPhotos/UploadPhotosRouter.h"

#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosAssembly.h"

void UploadPhotosRouter::openUploadingPhotos(std::vector<JPEGData> photos, const std::string& orderId) {
    // The lambda refers to this call's arguments, so it must run before the call returns.
    pushModule<UploadingPhotosAssembly>([&](UploadingPhotosModuleInput& input) {
        input.setImages(std::move(photos));
        input.setOrderId(orderId);
    });
}

void UploadPhotosRouter::close() {
    if (const auto owner = coordinator()) owner->router()->popModule(true);
}
