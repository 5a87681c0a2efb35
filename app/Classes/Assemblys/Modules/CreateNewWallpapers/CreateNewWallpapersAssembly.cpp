/*
 * Assembles the prompt screen as one module by naming its controller, interactor, router and
 * presenter for the shared assembleModule. Once built, the controller sends the prompt to the
 * presenter, which makes the requests and asks the router for the waiting screen. The caller sees
 * only the module's input and output types.
 */
#include "Assemblys/Modules/CreateNewWallpapers/CreateNewWallpapersAssembly.h"

#include "Assemblys/Modules/CreateNewWallpapers/CreateNewWallpapersInteractor.h"
#include "Assemblys/Modules/CreateNewWallpapers/CreateNewWallpapersPresenter.h"
#include "Assemblys/Modules/CreateNewWallpapers/CreateNewWallpapersRouter.h"
#include "Assemblys/Modules/CreateNewWallpapers/View/CreateNewWallpapersViewController.h"
#include "Common/Modules/ModuleAssembly.h"

// No service: the screen's requests go through the shared provider. The controller is forced to the light style.
Module<CreateNewWallpapersModuleInput, CreateNewWallpapersModuleOutput> CreateNewWallpapersAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<CreateNewWallpapersViewController, CreateNewWallpapersInteractor, CreateNewWallpapersRouter,
                          CreateNewWallpapersPresenter, CreateNewWallpapersModuleInput,
                          CreateNewWallpapersModuleOutput>("CreateNewWallpapers", coordinator);
}
