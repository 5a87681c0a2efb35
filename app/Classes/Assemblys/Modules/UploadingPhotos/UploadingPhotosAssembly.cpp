/*
 * Builds the photo upload module by handing its concrete classes to assembleModule, and returns it
 * typed by its input and output interfaces.
 */
#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosAssembly.h"

#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosInteractor.h"
#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosPresenter.h"
#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosRouter.h"
#include "Assemblys/Modules/UploadingPhotos/View/UploadingPhotosViewController.h"
#include "Common/Modules/ModuleAssembly.h"

Module<UploadingPhotosModuleInput, UploadingPhotosModuleOutput> UploadingPhotosAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    // The template arguments are positional: view controller, interactor, router and presenter
    // first, then the two interfaces that callers get.
    return assembleModule<UploadingPhotosViewController, UploadingPhotosInteractor, UploadingPhotosRouter,
                          UploadingPhotosPresenter, UploadingPhotosModuleInput, UploadingPhotosModuleOutput>(
        "UploadingPhotos", coordinator);
}
