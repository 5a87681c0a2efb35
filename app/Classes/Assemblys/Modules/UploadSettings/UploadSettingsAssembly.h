#pragma once

#include <memory>

#include "Assemblys/Modules/UploadSettings/UploadSettingsProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class UploadSettingsAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    // The gender screen (light), its presenter holding the container's one list service.
    Module<UploadSettingsModuleInput, UploadSettingsModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
