/*
 * Builds the Wallpapers screen by naming its controller, interactor, router and presenter classes
 * to assembleModule. A callback then gives the presenter its upload service, the source of the
 * wallpaper list.
 */
#include "Assemblys/Modules/Wallpapers/WallpapersAssembly.h"

#include "Assemblys/Modules/Wallpapers/View/WallpapersViewController.h"
#include "Assemblys/Modules/Wallpapers/WallpapersInteractor.h"
#include "Assemblys/Modules/Wallpapers/WallpapersPresenter.h"
#include "Assemblys/Modules/Wallpapers/WallpapersRouter.h"
#include "Common/DI/DependencyContainer.h"
#include "Common/Modules/ModuleAssembly.h"
#include "Common/Services/UploadServiceAssembly.h"

Module<WallpapersModuleInput, WallpapersModuleOutput> WallpapersAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<WallpapersViewController, WallpapersInteractor, WallpapersRouter, WallpapersPresenter,
                          WallpapersModuleInput, WallpapersModuleOutput>(
        "Wallpapers", coordinator, [this](WallpapersPresenter& presenter) {
            // The presenter calls this service without a null check, so it must be set before the
            // view reports that it is ready.
            presenter.uploadService = container->resolve<UploadServiceAssembly>().build();
        });
}
