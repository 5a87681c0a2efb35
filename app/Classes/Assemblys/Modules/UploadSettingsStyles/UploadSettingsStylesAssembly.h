#pragma once

#include <memory>

#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class UploadSettingsStylesAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    // The style screen (light), its presenter holding the container's one list service.
    Module<UploadSettingsStylesModuleInput, UploadSettingsStylesModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
