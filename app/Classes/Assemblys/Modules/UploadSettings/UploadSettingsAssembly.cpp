/*
 * Joins the gender screen's view controller, interactor, router and presenter into one module and
 * gives the presenter its source of options.
 */
#include "Assemblys/Modules/UploadSettings/UploadSettingsAssembly.h"

#include "Assemblys/Modules/UploadSettings/UploadSettingsInteractor.h"
#include "Assemblys/Modules/UploadSettings/UploadSettingsPresenter.h"
#include "Assemblys/Modules/UploadSettings/UploadSettingsRouter.h"
#include "Assemblys/Modules/UploadSettings/View/UploadSettingsViewController.h"
#include "Common/Modules/ModuleAssembly.h"
#include "Common/Services/UploadServiceAssembly.h"

Module<UploadSettingsModuleInput, UploadSettingsModuleOutput> UploadSettingsAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<UploadSettingsViewController, UploadSettingsInteractor, UploadSettingsRouter,
                          UploadSettingsPresenter, UploadSettingsModuleInput, UploadSettingsModuleOutput>(
        "UploadSettings", coordinator, [this](UploadSettingsPresenter& presenter) {
            // The presenter copies its options from this service in viewIsReady and leaves the
            // table empty without one, so it has to be set before the view loads.
            presenter.uploadService = container->resolve<UploadServiceAssembly>().build();
        });
}
