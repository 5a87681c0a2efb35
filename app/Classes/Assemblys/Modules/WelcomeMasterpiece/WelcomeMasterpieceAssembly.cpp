/*
 * Builds the WelcomeMasterpiece module by passing its concrete classes, its name and the
 * coordinator to the shared assembleModule helper.
 */
#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceAssembly.h"

#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceInteractor.h"
#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpiecePresenter.h"
#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceRouter.h"
#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceViewController.h"
#include "Common/Modules/ModuleAssembly.h"

Module<WelcomeMasterpieceModuleInput, WelcomeMasterpieceModuleOutput> WelcomeMasterpieceAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    // The types go in a fixed order: view controller, interactor, router, presenter, module input,
    // module output. No setup callback follows, as this presenter takes its data from the app's
    // resources and needs no service.
    return assembleModule<WelcomeMasterpieceViewController, WelcomeMasterpieceInteractor, WelcomeMasterpieceRouter,
                          WelcomeMasterpiecePresenter, WelcomeMasterpieceModuleInput, WelcomeMasterpieceModuleOutput>("WelcomeMasterpiece",
                                                                                                   coordinator);
}
