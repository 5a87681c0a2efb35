/*
 * Declares the factory that turns a coordinator into a Welcome module, drawing on the container it
 * inherits from Assembly.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/Welcome/WelcomeProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class WelcomeAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<WelcomeModuleInput, WelcomeModuleOutput> build(const std::shared_ptr<CoordinatorType>& coordinator) const;
};
