/*
 * Returns to the root of the coordinator's stack, or does nothing without a coordinator.
 */
#include "Assemblys/Modules/GenerationTime/GenerationTimeRouter.h"

void GenerationTimeRouter::popToTabRoot() {
    if (const auto owner = coordinator()) owner->router()->popToRootModule(true);
}
