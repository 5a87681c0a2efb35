/*
 * Leaves the upload screen in two ways: forward to the result module, given both images, or back
 * to the stack's root. Without a coordinator, closing does nothing.
 */
#include "Assemblys/Modules/EnhanceUpload/EnhanceUploadRouter.h"

#include "Assemblys/Modules/EnhanceResult/EnhanceResultAssembly.h"

void EnhanceUploadRouter::openResult(std::shared_ptr<UIImage> beforeImage, const std::string& afterImage) {
    pushModule<EnhanceResultAssembly>([&](EnhanceResultModuleInput& input) {
        input.setBeforeImage(std::move(beforeImage));
        input.setAfterImage(afterImage);
    });
}

void EnhanceUploadRouter::closeFlow() {
    if (const auto owner = coordinator()) owner->router()->popToRootModule(true);
}
