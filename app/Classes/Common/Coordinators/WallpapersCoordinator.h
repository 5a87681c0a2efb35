#pragma once

#include <memory>

#include "Common/Coordinators/BaseCoordinator.h"
#include "Common/DI/Assembly.h"

class WallpapersCoordinatorType : public virtual CoordinatorType {};

// The Wallpapers tab's flow: its root screen, then what that screen opens.
class WallpapersCoordinator final : public BaseCoordinator, public WallpapersCoordinatorType {
public:
    using BaseCoordinator::BaseCoordinator;

    // The wallpaper list replaces the blank bottom of the flow's stack, with the navigation bar hidden.
    void start() override;
};

class WallpapersCoordinatorAssembly : public Assembly {
public:
    using Assembly::Assembly;

    std::shared_ptr<WallpapersCoordinatorType> build() const;
};
