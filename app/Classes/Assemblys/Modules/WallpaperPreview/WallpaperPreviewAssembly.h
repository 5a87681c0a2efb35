/*
 * Declares the assembly that builds a preview for a given coordinator; the address is set
 * afterwards through the module's input interface.
 */
#pragma once

#include <memory>

#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"
#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewProtocols.h"

class WallpaperPreviewAssembly : public Assembly {
public:
    using Assembly::Assembly;

    Module<WallpaperPreviewModuleInput, WallpaperPreviewModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
