/*
 * Assembles the onboarding screen as one module: the controller, interactor, router and presenter
 * are chosen here as template arguments, and the shared assembleModule wires them together. The
 * caller gets back only the module's input and output types. The coordinator passes through
 * unchanged.
 */
#include "Assemblys/Modules/BlackOnboard/BlackOnboardAssembly.h"

#include "Assemblys/Modules/BlackOnboard/BlackOnboardInteractor.h"
#include "Assemblys/Modules/BlackOnboard/BlackOnboardPresenter.h"
#include "Assemblys/Modules/BlackOnboard/BlackOnboardRouter.h"
#include "Assemblys/Modules/BlackOnboard/BlackOnboardViewController.h"
#include "Common/Modules/ModuleAssembly.h"

Module<BlackOnboardModuleInput, BlackOnboardModuleOutput> BlackOnboardAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<BlackOnboardViewController, BlackOnboardInteractor, BlackOnboardRouter,
                          BlackOnboardPresenter, BlackOnboardModuleInput, BlackOnboardModuleOutput>("BlackOnboard",
                                                                                                   coordinator);
}
