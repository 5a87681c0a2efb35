/*
 * Declares the coordinator of the animated onboarding and the assembly that builds it. Starting
 * the coordinator replaces the launch screen with the benefits module.
 */
#pragma once

#include <memory>

#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsAssembly.h"
#include "Common/Coordinators/RootModuleCoordinator.h"
#include "Common/DI/Assembly.h"

// The animated benefits onboarding ("on_animated"): the animation screen alone.
class AnimationCoordinatorType : public virtual CoordinatorType {};

// The false leaves the navigation controller's bar flag at shown; the assembly hides the bar view
// itself instead.
class AnimationCoordinator final : public RootModuleCoordinator<AnimatedBenefitsAssembly, false>, public AnimationCoordinatorType {
public:
    using RootModuleCoordinator::RootModuleCoordinator;
};

class AnimationCoordinatorAssembly final : public Assembly {
public:
    using Assembly::Assembly;

    std::shared_ptr<AnimationCoordinatorType> build() const;
};
