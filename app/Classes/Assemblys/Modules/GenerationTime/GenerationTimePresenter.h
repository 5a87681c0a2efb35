#pragma once

#include <memory>

#include "Assemblys/Modules/GenerationTime/GenerationTimeProtocols.h"
#include "Common/Modules/BasePresenter.h"

// Shows the order its route wrote, once, when the screen loads: the server's own time-left text and the period
// picture of the minutes left. Nothing is refreshed afterwards.
class GenerationTimePresenter final
    : public BasePresenter<GenerationTimeInteractorInput, GenerationTimeRouterProtocol>,
      public GenerationTimeViewOutput,
      public GenerationTimeModuleInput,
      public GenerationTimeModuleOutput {
public:
    using BasePresenter::BasePresenter;

    std::weak_ptr<GenerationTimeViewInput> view;
    std::shared_ptr<OrdersInfo> orderInfo;
    std::shared_ptr<WallpaperOrderInfo> wallpaperOrderInfo;
    bool isWallpaper = false;

    void setOrderInfo(std::shared_ptr<OrdersInfo> order) override;
    void setWallpaperOrderInfo(std::shared_ptr<WallpaperOrderInfo> order) override;

    void viewIsReady() override;
    void didTapHide() override;
};
