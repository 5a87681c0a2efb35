/*
 * Leads from the gender screen on to the style choice or back to the start of the flow.
 */
#include "Assemblys/Modules/UploadSettings/UploadSettingsRouter.h"

#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesAssembly.h"

void UploadSettingsRouter::openUploadSettingsStyles(const std::string& gender, const std::string& orderId) {
    pushModule<UploadSettingsStylesAssembly>([&](UploadSettingsStylesModuleInput& input) {
        input.setGender(gender);
        input.setOrderId(orderId);
    });
}

void UploadSettingsRouter::popToRootModule() {
    // When coordinator() gives none, closing does nothing.
    if (const auto owner = coordinator()) owner->router()->popToRootModule(true);
}
