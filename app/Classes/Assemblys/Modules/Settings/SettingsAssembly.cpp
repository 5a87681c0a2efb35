/*
 * Builds the settings screen by naming its view controller, interactor, router and presenter to
 * the shared module helper. It passes no set-up callback, so nothing is added to the presenter
 * here.
 */
#include "Assemblys/Modules/Settings/SettingsAssembly.h"

#include "Assemblys/Modules/Settings/SettingsInteractor.h"
#include "Assemblys/Modules/Settings/SettingsPresenter.h"
#include "Assemblys/Modules/Settings/SettingsRouter.h"
#include "Assemblys/Modules/Settings/SettingsViewController.h"
#include "Common/Modules/ModuleAssembly.h"

Module<SettingsModuleInput, SettingsModuleOutput> SettingsAssembly::build(
    const std::shared_ptr<CoordinatorType>& coordinator) const {
    return assembleModule<SettingsViewController, SettingsInteractor, SettingsRouter, SettingsPresenter,
                          SettingsModuleInput, SettingsModuleOutput>("Settings", coordinator);
}
