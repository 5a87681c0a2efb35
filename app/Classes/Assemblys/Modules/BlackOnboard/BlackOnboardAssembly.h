/*
 * Offers the build step that turns a coordinator into the ready onboarding module, reusing the
 * base assembly's constructors and adding no state.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/BlackOnboard/BlackOnboardProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class BlackOnboardAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    Module<BlackOnboardModuleInput, BlackOnboardModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
