/*
 * Declares the assembly that builds the AnimatedBenefits module for a given coordinator; it
 * inherits its constructors and adds no state.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class AnimatedBenefitsAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<AnimatedBenefitsModuleInput, AnimatedBenefitsModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
