#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Module.h"
#include "Common/Modules/ModuleInterfaceStyle.h"
#include "Common/Modules/StoryboardInstantiation.h"

// Builds the five objects of a module named `moduleName` for the coordinator that will own it, wired in the one
// order every module assembly keeps:
//  1. the view controller, from the storyboard named after the module, under its bare class name;
//  2. the interactor;
//  3. the router, holding the coordinator weakly and the coordinator's container;
//  4. the presenter, with the interactor and the router;
//  5. the presenter's `view` (weak) = the view controller;
//  6. the presenter's services, as `resolveServices` looks them up;
//  7. the view controller's interface style, for the modules that have one;
//  8. the view controller's `output` (strong) = the presenter;
//  9. the module: the view controller, and the presenter as input and as output.
// Nothing is cached: every build makes new objects. A module assembly's build is then:
//     Module<UploadSettingsModuleInput, UploadSettingsModuleOutput> UploadSettingsAssembly::build(
//         const std::shared_ptr<CoordinatorType>& coordinator) const {
//         return assembleModule<UploadSettingsViewController, UploadSettingsInteractor, UploadSettingsRouter,
//                               UploadSettingsPresenter, UploadSettingsModuleInput, UploadSettingsModuleOutput>(
//             "UploadSettings", coordinator, [this](UploadSettingsPresenter& presenter) {
//                 presenter.uploadService = container->resolve<UploadServiceAssembly>().build();
//             });
//     }
template <class ViewController, class Interactor, class ModuleRouter, class Presenter, class Input, class Output>
Module<Input, Output> assembleModule(std::string_view moduleName, const std::shared_ptr<CoordinatorType>& coordinator,
                                     const std::function<void(Presenter&)>& resolveServices = nullptr) {
    auto controller = instantiate<ViewController>(std::string(moduleName));
    auto interactor = std::make_shared<Interactor>();
    auto router = std::make_shared<ModuleRouter>(coordinator, coordinator->container());
    auto presenter = std::make_shared<Presenter>(std::move(interactor), std::move(router));
    presenter->view = controller;
    if (resolveServices) resolveServices(*presenter);
    if (const auto style = moduleInterfaceStyle(moduleName)) controller->setOverrideUserInterfaceStyle(*style);
    controller->output = presenter;
    return Module<Input, Output>(std::move(controller), presenter, presenter);
}
