/*
 * Declares the factory for the video screen's module; callers supply the coordinator and get the
 * module typed by its input and output.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class WelcomeVideoAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<WelcomeVideoModuleInput, WelcomeVideoModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
