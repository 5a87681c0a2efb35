/*
 * Declares the builder of the photo choice; an existing order is handed over afterwards through
 * the module input, before the view loads.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/UploadPhotos/UploadPhotosProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class UploadPhotosAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<UploadPhotosModuleInput, UploadPhotosModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
