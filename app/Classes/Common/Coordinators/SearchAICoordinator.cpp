/*
 * Builds the search flow from the assembly's own container, with the default navigation options.
 */
#include "Common/Coordinators/SearchAICoordinator.h"

#include "Common/Coordinators/CoordinatorAssemblyBuild.h"

std::shared_ptr<SearchAICoordinatorType> SearchAICoordinatorAssembly::build() const {
    return buildFlowCoordinator<SearchAICoordinator>(container);
}
