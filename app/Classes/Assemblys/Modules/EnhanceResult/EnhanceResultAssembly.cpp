/*
 * Builds the result screen by joining its view controller, interactor, router and presenter into
 * one module for the given coordinator.
 */
#include "Assemblys/Modules/EnhanceResult/EnhanceResultAssembly.h"

#include "Assemblys/Modules/EnhanceResult/EnhanceResultInteractor.h"
#include "Assemblys/Modules/EnhanceResult/EnhanceResultPresenter.h"
#include "Assemblys/Modules/EnhanceResult/EnhanceResultRouter.h"
#include "Assemblys/Modules/EnhanceResult/View/EnhanceResultViewController.h"
#include "Common/Modules/ModuleAssembly.h"
#include "Common/Services/ImageServiceAssembly.h"

Module<EnhanceResultModuleInput, EnhanceResultModuleOutput> EnhanceResultAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<EnhanceResultViewController, EnhanceResultInteractor, EnhanceResultRouter,
                          EnhanceResultPresenter, EnhanceResultModuleInput, EnhanceResultModuleOutput>(
        "EnhanceResult", coordinator, [this](EnhanceResultPresenter& presenter) {
            // The presenter's saveImage uses this service without a null check, so it has to be
            // set here, before the screen can ask for a save.
            presenter.imageService = container->resolve<ImageServiceAssembly>().build();
        });
}
