/*
 * Declares the router behind the presenter's one step onward, with the pushing itself left to
 * BaseModuleRouter.
 */
#pragma once

#include "Assemblys/Modules/Welcome/WelcomeProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class WelcomeRouter final : public BaseModuleRouter, public WelcomeRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void showBenefits() override;
};
