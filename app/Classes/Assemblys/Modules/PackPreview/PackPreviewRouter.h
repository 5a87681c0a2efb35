/*
 * Declares the gallery's navigation, built on the base router's push and pop: forward to the photo
 * pager, and back to the screen below.
 */
#pragma once

#include "Assemblys/Modules/PackPreview/PackPreviewProtocols.h"
#include "Common/Modules/BaseModuleRouter.h"

class PackPreviewRouter final : public BaseModuleRouter, public PackPreviewRouterProtocol {
public:
    using BaseModuleRouter::BaseModuleRouter;

    void openPhotoPreview(int selectedIndex, std::vector<std::shared_ptr<OrdersImages>> images,
                          std::string title) override;
    void close() override { popModule(); }
};
