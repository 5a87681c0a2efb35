#pragma once

#include <memory>

#include "Assemblys/Modules/GenerationTime/GenerationTimeProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

// The waiting screen, in the dark interface style; it uses no service.
class GenerationTimeAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<GenerationTimeModuleInput, GenerationTimeModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
