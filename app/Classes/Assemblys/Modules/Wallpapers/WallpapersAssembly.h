/*
 * Declares the assembly that builds the Wallpapers module for a coordinator and returns it behind
 * its input and output interfaces.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/Wallpapers/WallpapersProtocols.h"
#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/Assembly.h"
#include "Common/DI/Module.h"

class WallpapersAssembly : public Assembly {
public:
    using Assembly::Assembly;

    Module<WallpapersModuleInput, WallpapersModuleOutput> build(
        const std::shared_ptr<CoordinatorType>& coordinator) const;
};
