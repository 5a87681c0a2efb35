/*
 * Builds the gallery module by handing its view controller, interactor, router and presenter types
 * to assembleModule. The callback gives the presenter the two services it uses: the config, which
 * remembers whether a review was asked for, and the image service, which writes to the photo
 * library. Both are resolved from the assembly's container.
 */
#include "Assemblys/Modules/PackPreview/PackPreviewAssembly.h"

#include "Assemblys/Modules/PackPreview/PackPreviewInteractor.h"
#include "Assemblys/Modules/PackPreview/PackPreviewPresenter.h"
#include "Assemblys/Modules/PackPreview/PackPreviewRouter.h"
#include "Assemblys/Modules/PackPreview/View/PackPreviewViewController.h"
#include "Common/DI/DependencyContainer.h"
#include "Common/Modules/ModuleAssembly.h"
#include "Common/Services/AppConfigServiceAssembly.h"
#include "Common/Services/ImageServiceAssembly.h"

Module<PackPreviewModuleInput, PackPreviewModuleOutput> PackPreviewAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<PackPreviewViewController, PackPreviewInteractor, PackPreviewRouter, PackPreviewPresenter,
                          PackPreviewModuleInput, PackPreviewModuleOutput>(
        "PackPreview", coordinator, [this](PackPreviewPresenter& presenter) {
            presenter.config = container->resolve<AppConfigServiceAssembly>().build();
            presenter.imageService = container->resolve<ImageServiceAssembly>().build();
        });
}
