/*
 * Carries out the presenter's navigation: forward by pushing the settings module with its order
 * id, back by popping, which needs a live coordinator.
 */
#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosRouter.h"

#include "Assemblys/Modules/UploadSettings/UploadSettingsAssembly.h"

void UploadingPhotosRouter::openUploadSettings(const std::string& orderId) {
    pushModule<UploadSettingsAssembly>([&](UploadSettingsModuleInput& input) { input.setOrderId(orderId); });
}

void UploadingPhotosRouter::close() {
    if (const auto owner = coordinator()) owner->router()->popModule(true);
}
