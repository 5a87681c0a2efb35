/*
 * Assembles the Enhance screen for a given coordinator and returns it as a module typed by its
 * input and output.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/Enhance/EnhanceProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class EnhanceAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<EnhanceModuleInput, EnhanceModuleOutput> build(const std::shared_ptr<CoordinatorType>& coordinator) const;
};
