/*
 * Builds the Enhance module by naming its four concrete parts and giving the presenter its two
 * services from the container.
 */
#include "Assemblys/Modules/Enhance/EnhanceAssembly.h"

#include "Assemblys/Modules/Enhance/EnhanceInteractor.h"
#include "Assemblys/Modules/Enhance/EnhancePresenter.h"
#include "Assemblys/Modules/Enhance/EnhanceRouter.h"
#include "Assemblys/Modules/Enhance/View/EnhanceViewController.h"
#include "Common/Modules/ModuleAssembly.h"
#include "Common/Services/ImageServiceAssembly.h"
#include "Common/Services/UploadServiceAssembly.h"

Module<EnhanceModuleInput, EnhanceModuleOutput> EnhanceAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<EnhanceViewController, EnhanceInteractor, EnhanceRouter, EnhancePresenter,
                          EnhanceModuleInput, EnhanceModuleOutput>(
        "Enhance", coordinator, [this](EnhancePresenter& presenter) {
            // The presenter calls both services without a null check, uploadService as early as
            // viewIsReady, so they have to be set before the view loads.
            presenter.uploadService = container->resolve<UploadServiceAssembly>().build();
            presenter.imageService = container->resolve<ImageServiceAssembly>().build();
        });
}
