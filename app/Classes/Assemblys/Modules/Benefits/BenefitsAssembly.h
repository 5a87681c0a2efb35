/*
 * Declares the assembly that builds one benefits module for a given coordinator and hands it back
 * as an input and output pair.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/Benefits/BenefitsProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class BenefitsAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<BenefitsModuleInput, BenefitsModuleOutput> build(const std::shared_ptr<CoordinatorType>& coordinator) const;
};
