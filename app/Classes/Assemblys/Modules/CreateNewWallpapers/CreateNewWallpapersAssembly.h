/*
 * Offers the build step that turns a coordinator into the ready prompt module, reusing the base
 * assembly's constructors and adding no state.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/CreateNewWallpapers/CreateNewWallpapersProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class CreateNewWallpapersAssembly : public Assembly {
public:
    using Assembly::Assembly;

    Module<CreateNewWallpapersModuleInput, CreateNewWallpapersModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
