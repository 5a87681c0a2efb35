/*
 * Adds the Enhance screen's two destinations to what the base router already provides, behind the
 * protocol the presenter uses.
 */
#pragma once

#include "Assemblys/Modules/Enhance/EnhanceProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class EnhanceRouter final : public BaseModuleRouter, public EnhanceRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void openResult(const std::string& url) override;
    void openPreview(std::shared_ptr<UIImage> image) override;
};
