/*
 * Builds the WelcomeVideo module by passing its concrete classes, its name and the coordinator to
 * the shared assembleModule helper.
 */
#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoAssembly.h"

#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoInteractor.h"
#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoPresenter.h"
#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoRouter.h"
#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoViewController.h"
#include "Common/Modules/ModuleAssembly.h"

Module<WelcomeVideoModuleInput, WelcomeVideoModuleOutput> WelcomeVideoAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    // The presenter uses nothing but its view and router, so no setup callback is passed to add a
    // service.
    return assembleModule<WelcomeVideoViewController, WelcomeVideoInteractor, WelcomeVideoRouter,
                          WelcomeVideoPresenter, WelcomeVideoModuleInput, WelcomeVideoModuleOutput>("WelcomeVideo",
                                                                                                   coordinator);
}
