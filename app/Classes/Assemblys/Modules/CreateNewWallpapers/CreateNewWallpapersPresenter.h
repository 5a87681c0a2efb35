/*
 * Carries the prompt screen's work between the controller and the router, and holds the limits
 * that both requests share. The order itself is not stored: each reply is passed on as an
 * argument.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assemblys/Modules/CreateNewWallpapers/CreateNewWallpapersProtocols.h"
#include "Common/Modules/BasePresenter.h"

// Callbacks use weak_from_this, so the presenter must be owned by a shared_ptr; otherwise their
// weak pointers are empty and replies are dropped.
class CreateNewWallpapersPresenter final
    : public BasePresenter<CreateNewWallpapersInteractorInput, CreateNewWallpapersRouterProtocol>,
      public CreateNewWallpapersModuleInput,
      public CreateNewWallpapersModuleOutput,
      public CreateNewWallpapersViewOutput,
      public std::enable_shared_from_this<CreateNewWallpapersPresenter> {
public:
    using BasePresenter::BasePresenter;

    // Each of the two requests has this long.
    static constexpr double requestTimeout = 4;
    // Every order asks for this many images.
    static constexpr std::int64_t imageCount = 10;

    // Weak because the controller owns the presenter through its output.
    std::weak_ptr<CreateNewWallpapersViewInput> view;

    Promise<std::shared_ptr<CreateNewWallpaperResponse>> createWallpaper(const std::string& prompt) override;
    void wallpaperCreated(const CreateNewWallpaperResponse& reply) override;
    Promise<std::shared_ptr<WallpaperOrderInfoResponse>> loadWallpaperInfo(const std::string& text2imgId) override;
    void wallpaperInfoLoaded(const WallpaperOrderInfoResponse& reply) override;
    void close() override { router->close(); }

private:
    // The common end for a failed information request and for either reply with its content
    // absent.
    void stopHere() const;
};
