/*
 * Declares the assembly that builds the result screen for a coordinator and returns it as a module
 * with typed input and output.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/EnhanceResult/EnhanceResultProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class EnhanceResultAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<EnhanceResultModuleInput, EnhanceResultModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
