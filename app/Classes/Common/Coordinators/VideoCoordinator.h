#pragma once

#include <memory>

#include "Assemblys/Modules/WelcomeVideo/WelcomeVideoAssembly.h"
#include "Common/Coordinators/RootModuleCoordinator.h"
#include "Common/DI/Assembly.h"

// The full-screen video onboarding ("on_video"): the video screen alone, in the dark style.
class VideoCoordinatorType : public virtual CoordinatorType {};

class VideoCoordinator final : public RootModuleCoordinator<WelcomeVideoAssembly, false>, public VideoCoordinatorType {
public:
    using RootModuleCoordinator::RootModuleCoordinator;
};

class VideoCoordinatorAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    std::shared_ptr<VideoCoordinatorType> build() const;
};
