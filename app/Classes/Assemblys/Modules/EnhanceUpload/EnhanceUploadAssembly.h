/*
 * Declares the factory for the upload module, the type a router names in pushModule to open that
 * screen.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/EnhanceUpload/EnhanceUploadProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class EnhanceUploadAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<EnhanceUploadModuleInput, EnhanceUploadModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
