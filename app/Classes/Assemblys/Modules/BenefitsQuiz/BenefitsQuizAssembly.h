/*
 * Declares the assembly that builds one quiz module for a given coordinator and returns it as an
 * input and output pair.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/BenefitsQuiz/BenefitsQuizProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class BenefitsQuizAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<BenefitsQuizModuleInput, BenefitsQuizModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
