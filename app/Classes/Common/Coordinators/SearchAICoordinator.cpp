#include "Common/Coordinators/SearchAICoordinator.h"

#include "Assemblys/Modules/SearchAI/SearchAIAssembly.h"
#include "Common/Coordinators/CoordinatorAssemblyBuild.h"

void SearchAICoordinator::start() {
    const auto module = container()->resolve<SearchAIAssembly>().build(shared_from_this());
    router()->setRootModule(module, true);
}

std::shared_ptr<SearchAICoordinatorType> SearchAICoordinatorAssembly::build() const {
    return buildFlowCoordinator<SearchAICoordinator>(container);
}
