/*
 * Joins the common router base with the result module's navigation protocol, so callers can
 * navigate through the protocol alone.
 */
#pragma once

#include "Assemblys/Modules/EnhanceResult/EnhanceResultProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class EnhanceResultRouter final : public BaseModuleRouter, public EnhanceResultRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void openUpload(std::shared_ptr<UIImage> image) override;
    void share(std::shared_ptr<UIImage> image) override;
    void closeFlow() override;
};
