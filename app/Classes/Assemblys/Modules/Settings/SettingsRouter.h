/*
 * Joins the shared router base to the sheet's routing interface, adding no route.
 */
#pragma once

#include "Assemblys/Modules/Settings/SettingsProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class SettingsRouter final : public BaseModuleRouter, public SettingsRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;
};
