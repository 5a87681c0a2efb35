/*
 * Builds the waiting screen's module by handing its concrete view controller, interactor, router
 * and presenter to assembleModule. The last two type arguments are the interfaces of the returned
 * Module, through which a route writes the order before pushing the screen.
 */
#include "Assemblys/Modules/GenerationTime/GenerationTimeAssembly.h"

#include "Assemblys/Modules/GenerationTime/GenerationTimeInteractor.h"
#include "Assemblys/Modules/GenerationTime/GenerationTimePresenter.h"
#include "Assemblys/Modules/GenerationTime/GenerationTimeRouter.h"
#include "Assemblys/Modules/GenerationTime/GenerationTimeViewController.h"
#include "Common/Modules/ModuleAssembly.h"

Module<GenerationTimeModuleInput, GenerationTimeModuleOutput> GenerationTimeAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<GenerationTimeViewController, GenerationTimeInteractor, GenerationTimeRouter,
                          GenerationTimePresenter, GenerationTimeModuleInput, GenerationTimeModuleOutput>(
        "GenerationTime", coordinator);
}
