#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesRouter.h"

#include "Assemblys/Modules/GenerationTime/GenerationTimeAssembly.h"

// The waiting screen's assembly gives it the dark style it keeps.
void UploadSettingsStylesRouter::openGenerationTime(const std::shared_ptr<OrdersInfo>& order) {
    pushModule<GenerationTimeAssembly>([&](GenerationTimeModuleInput& input) { input.setOrderInfo(order); });
}

void UploadSettingsStylesRouter::popToRootModule() {
    if (const auto owner = coordinator()) owner->router()->popToRootModule(true);
}
