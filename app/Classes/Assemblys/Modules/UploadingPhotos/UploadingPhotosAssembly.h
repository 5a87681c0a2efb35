/*
 * Declares the factory for the photo upload module; a caller passes its coordinator, then fills in
 * photos and order through the input.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class UploadingPhotosAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<UploadingPhotosModuleInput, UploadingPhotosModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
