/*
 * Opens the screens reached from the order list. Each method builds the target module, writes the
 * order's id, info or images into its input and shows it. Settings is the exception: it takes no
 * input and comes up as a sheet instead of being pushed.
 */
#include "Assemblys/Modules/Main/MainRouter.h"

#include "Assemblys/Modules/GenerationTime/GenerationTimeAssembly.h"
#include "Assemblys/Modules/PackPreview/PackPreviewAssembly.h"
#include "Assemblys/Modules/Settings/SettingsAssembly.h"
#include "Assemblys/Modules/Settings/SettingsViewController.h"
#include "Assemblys/Modules/UploadPhotos/UploadPhotosAssembly.h"
#include "Assemblys/Modules/UploadSettings/UploadSettingsAssembly.h"
#include "BottomSheet/BottomSheetController.h"

// The sheet comes up over the flow's root screen.
void MainRouter::openSettings() {
    const auto owner = coordinator();
    // Without a coordinator there is no flow to build the sheet for, so the tap does nothing.
    if (!owner) return;
    const auto sheet = container()->resolve<SettingsAssembly>().build(owner).view;
    const auto& stack = owner->router()->navigationController()->viewControllers();
    // front() needs a stack that is not empty, and the cast lets only a settings screen into the
    // sheet.
    if (stack.empty() || !std::dynamic_pointer_cast<SettingsViewController>(sheet)) return;
    presentBottomSheet(*stack.front(), sheet);
}

void MainRouter::openUploadPhotos(const std::string& orderId) {
    // The id is captured by reference, so the lambda must run before this method returns.
    pushModule<UploadPhotosAssembly>([&](UploadPhotosModuleInput& input) { input.setOrderId(orderId); });
}

void MainRouter::openUploadSettings(const std::string& orderId) {
    pushModule<UploadSettingsAssembly>([&](UploadSettingsModuleInput& input) { input.setOrderId(orderId); });
}

// The waiting screen is shown in the dark style, whatever its module sets.
void MainRouter::openGenerationTime(const std::shared_ptr<OrdersInfo>& order) {
    auto writeOrder = [&](GenerationTimeModuleInput& input) { input.setOrderInfo(order); };
    openModule<GenerationTimeAssembly>(writeOrder, [](RouterType& router, const Presentable& module) {
        router.push(module, false);
        // Set after the push, so that it is the later write if the screen picks a style while
        // being pushed.
        module.toPresent()->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::dark);
    });
}

void MainRouter::openPackPreview(const std::vector<std::shared_ptr<OrdersResults>>& items, const std::string& title) {
    pushModule<PackPreviewAssembly>([&](PackPreviewModuleInput& input) { input.setPack(items, title); });
}
