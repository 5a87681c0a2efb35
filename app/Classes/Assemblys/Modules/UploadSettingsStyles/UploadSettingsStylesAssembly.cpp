/*
 * Puts the style module together by giving assembleModule the concrete controller, interactor,
 * router and presenter types along with the module's input and output protocols. The callback then
 * supplies the one dependency that the presenter takes from the container.
 */
#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesAssembly.h"

#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesInteractor.h"
#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesPresenter.h"
#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesRouter.h"
#include "Assemblys/Modules/UploadSettingsStyles/View/UploadSettingsStylesViewController.h"
#include "Common/Modules/ModuleAssembly.h"
#include "Common/Services/UploadServiceAssembly.h"

Module<UploadSettingsStylesModuleInput, UploadSettingsStylesModuleOutput> UploadSettingsStylesAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<UploadSettingsStylesViewController, UploadSettingsStylesInteractor,
                          UploadSettingsStylesRouter, UploadSettingsStylesPresenter, UploadSettingsStylesModuleInput,
                          UploadSettingsStylesModuleOutput>(
        "UploadSettingsStyles", coordinator, [this](UploadSettingsStylesPresenter& presenter) {
            // The presenter needs the service by the time viewIsReady runs; with a null service
            // the grid has no tiles.
            presenter.uploadService = container->resolve<UploadServiceAssembly>().build();
        });
}
