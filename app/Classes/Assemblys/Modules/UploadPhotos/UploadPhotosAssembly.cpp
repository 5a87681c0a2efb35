/*
 * Names the concrete view controller, interactor, router and presenter of the photo choice and
 * leaves creating and joining them to assembleModule, which also gets the module's name and the
 * coordinator.
 */
#include "Assemblys/Modules/UploadPhotos/UploadPhotosAssembly.h"

#include "Assemblys/Modules/UploadPhotos/UploadPhotosInteractor.h"
#include "Assemblys/Modules/UploadPhotos/UploadPhotosPresenter.h"
#include "Assemblys/Modules/UploadPhotos/UploadPhotosRouter.h"
#include "Assemblys/Modules/UploadPhotos/View/UploadPhotosViewController.h"
#include "Common/Modules/ModuleAssembly.h"

Module<UploadPhotosModuleInput, UploadPhotosModuleOutput> UploadPhotosAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<UploadPhotosViewController, UploadPhotosInteractor, UploadPhotosRouter, UploadPhotosPresenter,
                          UploadPhotosModuleInput, UploadPhotosModuleOutput>("UploadPhotos", coordinator);
}
