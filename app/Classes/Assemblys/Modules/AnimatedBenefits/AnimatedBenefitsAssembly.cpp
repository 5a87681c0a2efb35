/*
 * Puts the AnimatedBenefits screen together by naming its classes to the shared assembleModule
 * template.
 */
#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsAssembly.h"

#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsInteractor.h"
#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsPresenter.h"
#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsRouter.h"
#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsViewController.h"
#include "Common/Modules/ModuleAssembly.h"

Module<AnimatedBenefitsModuleInput, AnimatedBenefitsModuleOutput> AnimatedBenefitsAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    // The four concrete classes come first, then the two module interfaces. The presenter derives
    // from both interfaces, so one object can serve as the module's input and output.
    return assembleModule<AnimatedBenefitsViewController, AnimatedBenefitsInteractor, AnimatedBenefitsRouter,
                          AnimatedBenefitsPresenter, AnimatedBenefitsModuleInput, AnimatedBenefitsModuleOutput>("AnimatedBenefits",
                                                                                                   coordinator);
}
