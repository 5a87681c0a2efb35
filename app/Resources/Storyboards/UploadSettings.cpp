/*
 * Registers, during static initialisation, the function that builds the "UploadSettings" scene. It
 * makes the table and ties it to the controller, lets layOutOrderStep build the rest of the step
 * around it, then keeps the resulting views as the controller's outlets and returns the root view.
 */
#include "Assemblys/Modules/UploadSettings/View/UploadSettingsViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/OrderStepLayout.h"

namespace {
// The gender step, the second of the order's three: the options' table between the title and the button.
[[maybe_unused]] const bool uploadSettingsStoryboardRegistered = [] {
    registerScene<UploadSettingsViewController>(
        "UploadSettings", [](UploadSettingsViewController& self, platform::InterfaceBuilder& builder) {
            auto view = builder.make<UIView>();
            self.tableView = builder.makeOutlet<UITableView>("tableView");
            self.tableView->setBackgroundColor(UIColor::white());
            const auto controller = self.sharedAs<UploadSettingsViewController>();
            self.tableView->setDataSource(controller);
            self.tableView->setDelegate(controller);
            auto step = layOutOrderStep(builder, *view, 2, self.tableView);
            // The step is a local result, so its parts are moved out and it must not be read
            // afterwards.
            self.barViews = std::move(step.barViews);
            self.closeButton = std::move(step.closeButton);
            self.titleLabel = std::move(step.titleLabel);
            self.continueButton = std::move(step.continueButton);
            return view;
        });
    return true;
}();
}  // namespace
