/*
 * Puts the order list's module together from its concrete classes and hands the presenter its
 * upload service.
 */
#include "Assemblys/Modules/Main/MainAssembly.h"

#include "Assemblys/Modules/Main/MainInteractor.h"
#include "Assemblys/Modules/Main/MainPresenter.h"
#include "Assemblys/Modules/Main/MainRouter.h"
#include "Assemblys/Modules/Main/View/MainViewController.h"
#include "Common/DI/DependencyContainer.h"
#include "Common/Modules/ModuleAssembly.h"
#include "Common/Services/UploadServiceAssembly.h"

Module<MainModuleInput, MainModuleOutput> MainAssembly::build(const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<MainViewController, MainInteractor, MainRouter, MainPresenter, MainModuleInput,
                          MainModuleOutput>("Main", coordinator, [this](MainPresenter& presenter) {
        // The presenter calls the service without a null check from viewIsReady on, so it has to
        // be set before the screen loads.
        presenter.uploadService = container->resolve<UploadServiceAssembly>().build();
    });
}
