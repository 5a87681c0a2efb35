/*
 * Builds the upload module by naming its parts and interfaces to assembleModule, which puts them
 * together.
 */
#include "Assemblys/Modules/EnhanceUpload/EnhanceUploadAssembly.h"

#include "Assemblys/Modules/EnhanceUpload/EnhanceUploadInteractor.h"
#include "Assemblys/Modules/EnhanceUpload/EnhanceUploadPresenter.h"
#include "Assemblys/Modules/EnhanceUpload/EnhanceUploadRouter.h"
#include "Assemblys/Modules/EnhanceUpload/View/EnhanceUploadViewController.h"
#include "Common/Modules/ModuleAssembly.h"

Module<EnhanceUploadModuleInput, EnhanceUploadModuleOutput> EnhanceUploadAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    // The template arguments go by position: view controller, interactor, router, presenter, then
    // the module's input and output types.
    return assembleModule<EnhanceUploadViewController, EnhanceUploadInteractor, EnhanceUploadRouter,
                          EnhanceUploadPresenter, EnhanceUploadModuleInput, EnhanceUploadModuleOutput>(
        "EnhanceUpload", coordinator);
}
