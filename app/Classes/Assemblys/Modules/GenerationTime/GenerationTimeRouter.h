/*
 * Declares the waiting screen's router, whose own single route leads back to the tab's root.
 */
#pragma once

#include "Assemblys/Modules/GenerationTime/GenerationTimeProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class GenerationTimeRouter final : public BaseModuleRouter, public GenerationTimeRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void popToTabRoot() override;
};
