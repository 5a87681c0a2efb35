/*
 * Builds the benefits module by handing its concrete classes, its two module interfaces, its name
 * and the coordinator to the shared assembly template.
 */
#include "Assemblys/Modules/Benefits/BenefitsAssembly.h"

#include "Assemblys/Modules/Benefits/BenefitsInteractor.h"
#include "Assemblys/Modules/Benefits/BenefitsPresenter.h"
#include "Assemblys/Modules/Benefits/BenefitsRouter.h"
#include "Assemblys/Modules/Benefits/View/BenefitsViewController.h"
#include "Common/Modules/ModuleAssembly.h"

Module<BenefitsModuleInput, BenefitsModuleOutput> BenefitsAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    // The template arguments go by position: view, interactor, router, presenter, then input and
    // output.
    return assembleModule<BenefitsViewController, BenefitsInteractor, BenefitsRouter, BenefitsPresenter,
                          BenefitsModuleInput, BenefitsModuleOutput>("Benefits", coordinator);
}
