/*
 * Builds the Welcome module by naming its concrete classes to the shared assembleModule helper and
 * giving the presenter its config service.
 */
#include "Assemblys/Modules/Welcome/WelcomeAssembly.h"

#include "Assemblys/Modules/Welcome/View/WelcomeViewController.h"
#include "Assemblys/Modules/Welcome/WelcomeInteractor.h"
#include "Assemblys/Modules/Welcome/WelcomePresenter.h"
#include "Assemblys/Modules/Welcome/WelcomeRouter.h"
#include "Common/Modules/ModuleAssembly.h"
#include "Common/Services/AppConfigServiceAssembly.h"

Module<WelcomeModuleInput, WelcomeModuleOutput> WelcomeAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<WelcomeViewController, WelcomeInteractor, WelcomeRouter, WelcomePresenter,
                          WelcomeModuleInput, WelcomeModuleOutput>(
        "Welcome", coordinator, [this](WelcomePresenter& presenter) {
            // sendInstallPing reads config without a null check while the view loads, so it has to
            // be in place before the view is first asked for.
            presenter.config = container->resolve<AppConfigServiceAssembly>().build();
        });
}
