/*
 * Declares the factory for the card screen's module; callers supply the coordinator and get back
 * the module typed by its input and output.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class WelcomeMasterpieceAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<WelcomeMasterpieceModuleInput, WelcomeMasterpieceModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
