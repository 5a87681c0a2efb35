/*
 * Declares the assembly that builds the pack gallery for a coordinator and returns it as a module
 * with typed input and output.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/PackPreview/PackPreviewProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class PackPreviewAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<PackPreviewModuleInput, PackPreviewModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
