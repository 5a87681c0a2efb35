#pragma once

#include <memory>

#include "Assemblys/Modules/Settings/SettingsProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

// The settings sheet, in the dark interface style; it uses no service. Its view controller is presented with
// presentBottomSheet, whose settings it answers itself.
class SettingsAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<SettingsModuleInput, SettingsModuleOutput> build(const std::shared_ptr<CoordinatorType>& coordinator) const;
};
