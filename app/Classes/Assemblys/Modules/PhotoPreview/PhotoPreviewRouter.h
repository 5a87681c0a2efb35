/*
 * Leaves the pager by popping its module, with the navigation inherited from BaseModuleRouter.
 */
#pragma once

#include "Assemblys/Modules/PhotoPreview/PhotoPreviewProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class PhotoPreviewRouter final : public BaseModuleRouter, public PhotoPreviewRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void close() override { popModule(); }
};
