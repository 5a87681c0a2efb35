/*
 * Declares the presenter that turns the upload service's orders into the list on screen and passes
 * the screen's taps on to the router. The view refreshes through it on each appearance.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assemblys/Modules/Wallpapers/WallpapersProtocols.h"
#include "Common/Modules/BasePresenter.h"
#include "Common/Services/UploadServiceType.h"

class WallpapersPresenter final : public BasePresenter<WallpapersInteractorInput, WallpapersRouterProtocol>,
                                  public WallpapersModuleInput,
                                  public WallpapersModuleOutput,
                                  public WallpapersViewOutput,
                                  public std::enable_shared_from_this<WallpapersPresenter> {
public:
    using BasePresenter::BasePresenter;

    // A refresh started by the screen gives up after this long.
    static constexpr double refreshTimeout = 8;

    // Weak because the controller owns this presenter as its output.
    std::weak_ptr<WallpapersViewInput> view;
    std::shared_ptr<UploadServiceType> uploadService;
    // The service's wallpaper images, the last one first.
    std::vector<WallpaperModel> wallpapers;

    void viewIsReady() override;
    void refreshOrders() override;
    // Reads the service again only when changed is true; otherwise the grid is left alone.
    void ordersLoaded(bool changed) override;
    void openCreateWallpaper() override { router->openCreateWallpaper(); }
    void openPreview(const std::string& url) override { router->openPreview(url); }

private:
    // Rebuilds wallpapers from the service even if the view is already gone.
    void showServiceList();
};
