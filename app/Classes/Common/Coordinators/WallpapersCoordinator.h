#pragma once

#include <memory>

#include "Assemblys/Modules/Wallpapers/WallpapersAssembly.h"
#include "Common/Coordinators/RootModuleCoordinator.h"
#include "Common/DI/Assembly.h"

class WallpapersCoordinatorType : public virtual CoordinatorType {};

// The Wallpapers tab's flow: the wallpaper list at its root, with the navigation bar hidden, then what it opens.
class WallpapersCoordinator final : public RootModuleCoordinator<WallpapersAssembly, true>, public WallpapersCoordinatorType {
public:
    using RootModuleCoordinator::RootModuleCoordinator;
};

class WallpapersCoordinatorAssembly : public Assembly {
public:
    using Assembly::Assembly;

    std::shared_ptr<WallpapersCoordinatorType> build() const;
};
