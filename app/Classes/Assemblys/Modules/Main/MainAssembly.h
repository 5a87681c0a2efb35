/*
 * Declares the assembly that turns a coordinator into the order list's module, returned with its
 * input and output types.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/Main/MainProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class MainAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<MainModuleInput, MainModuleOutput> build(const std::shared_ptr<CoordinatorType>& coordinator) const;
};
