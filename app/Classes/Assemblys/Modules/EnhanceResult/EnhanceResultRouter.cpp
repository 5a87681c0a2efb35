/*
 * Moves on from the result screen: pushes the upload module, presents the share sheet or pops to
 * the root.
 */
#include "Assemblys/Modules/EnhanceResult/EnhanceResultRouter.h"

#include "Assemblys/Modules/EnhanceUpload/EnhanceUploadAssembly.h"
#include "UIKit/UIActivityViewController.h"

void EnhanceResultRouter::openUpload(std::shared_ptr<UIImage> image) {
    // The lambda takes image by reference and moves it out, so pushModule has to run it before
    // this method returns.
    pushModule<EnhanceUploadAssembly>(
        [&](EnhanceUploadModuleInput& input) { input.setBackgroundImage(std::move(image)); });
}

void EnhanceResultRouter::share(std::shared_ptr<UIImage> image) {
    const auto owner = coordinator();
    // With no coordinator there is nothing to present on, so the tap does nothing.
    if (!owner) return;
    auto sheet = std::make_shared<UIActivityViewController>(std::vector<std::any>{std::move(image)});
    sheet->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    owner->router()->navigationController()->present(sheet, true);
}

void EnhanceResultRouter::closeFlow() {
    if (const auto owner = coordinator()) owner->router()->popToRootModule(true);
}
