#pragma once

#include <memory>

#include "Common/Coordinators/CoordinatorType.h"
#include "Common/DI/DependencyContainer.h"
#include "Common/Network/InfoResponse.h"

// The coordinator of the onboarding flow `flow` names, built by its assembly (not started); the basic flow's for any
// flow the app does not have.
std::shared_ptr<CoordinatorType> buildOnboardingCoordinator(DependencyContainer& container, BoardInstructor flow);
