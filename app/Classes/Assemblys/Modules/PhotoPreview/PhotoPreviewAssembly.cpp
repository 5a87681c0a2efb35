/*
 * Puts the pager's module together by giving its view controller, interactor, router and presenter
 * types to the shared assembleModule, along with a closure that completes the presenter.
 */
#include "Assemblys/Modules/PhotoPreview/PhotoPreviewAssembly.h"

#include "Assemblys/Modules/PhotoPreview/PhotoPreviewInteractor.h"
#include "Assemblys/Modules/PhotoPreview/PhotoPreviewPresenter.h"
#include "Assemblys/Modules/PhotoPreview/PhotoPreviewRouter.h"
#include "Assemblys/Modules/PhotoPreview/View/PhotoPreviewViewController.h"
#include "Common/DI/DependencyContainer.h"
#include "Common/Modules/ModuleAssembly.h"
#include "Common/Services/ImageServiceAssembly.h"

Module<PhotoPreviewModuleInput, PhotoPreviewModuleOutput> PhotoPreviewAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<PhotoPreviewViewController, PhotoPreviewInteractor, PhotoPreviewRouter,
                          PhotoPreviewPresenter, PhotoPreviewModuleInput, PhotoPreviewModuleOutput>(
        "PhotoPreview", coordinator, [this](PhotoPreviewPresenter& presenter) {
            // The presenter's saveImage calls the service without a null check, so it has to be
            // set before a save can start.
            presenter.imageService = container->resolve<ImageServiceAssembly>().build();
        });
}
