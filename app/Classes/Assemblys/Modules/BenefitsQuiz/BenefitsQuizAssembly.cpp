/*
 * Builds the quiz module by passing its view controller, interactor, router and presenter types to
 * the shared assembly template, together with the module's name and the coordinator.
 */
#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizAssembly.h"

#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizInteractor.h"
#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizPresenter.h"
#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizRouter.h"
#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizViewController.h"
#include "Common/Modules/ModuleAssembly.h"

Module<BenefitsQuizModuleInput, BenefitsQuizModuleOutput> BenefitsQuizAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    // The order of the template arguments matters: the four concrete classes come first, then the
    // input and output interfaces.
    return assembleModule<BenefitsQuizViewController, BenefitsQuizInteractor, BenefitsQuizRouter,
                          BenefitsQuizPresenter, BenefitsQuizModuleInput, BenefitsQuizModuleOutput>("BenefitsQuiz",
                                                                                                   coordinator);
}
