/*
 * Builds the preview screen by naming its controller, interactor, router and presenter classes to
 * assembleModule, and returns the module behind its input and output interfaces. A callback adds
 * the dependency particular to this module, the image service.
 */
#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewAssembly.h"

#include "Common/DI/DependencyContainer.h"
#include "Common/Modules/ModuleAssembly.h"
#include "Common/Services/ImageServiceAssembly.h"
#include "Assemblys/Modules/WallpaperPreview/View/WallpaperPreviewViewController.h"
#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewInteractor.h"
#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewPresenter.h"
#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewRouter.h"

Module<WallpaperPreviewModuleInput, WallpaperPreviewModuleOutput> WallpaperPreviewAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<WallpaperPreviewViewController, WallpaperPreviewInteractor, WallpaperPreviewRouter,
                          WallpaperPreviewPresenter, WallpaperPreviewModuleInput, WallpaperPreviewModuleOutput>(
        "WallpaperPreview", coordinator, [this](WallpaperPreviewPresenter& presenter) {
            // Capturing this gives access to container, so the assembly must be alive whenever
            // this callback runs.
            presenter.imageService = container->resolve<ImageServiceAssembly>().build();
        });
}
