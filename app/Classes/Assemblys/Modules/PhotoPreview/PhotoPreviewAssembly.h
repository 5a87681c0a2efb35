/*
 * Declares the builder of the photo pager's module, which takes its services from the container it
 * inherits from Assembly.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/PhotoPreview/PhotoPreviewProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class PhotoPreviewAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<PhotoPreviewModuleInput, PhotoPreviewModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
