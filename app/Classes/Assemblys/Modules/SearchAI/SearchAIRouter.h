/*
 * Joins the shared router base with this module's one navigation step, so the presenter can call
 * it through the protocol.
 */
#pragma once

#include <string>

#include "Assemblys/Modules/SearchAI/SearchAIProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class SearchAIRouter final : public BaseModuleRouter, public SearchAIRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void openPreview(const std::string& url) override;
};
