/*
 * Declares the presenter between the preview's module input, its view and its router. The opener
 * sets the address first, then the view's readiness makes the presenter show it.
 */
#pragma once

#include <memory>
#include <string>

#include "Common/Modules/BasePresenter.h"
#include "Common/Services/ImageServiceType.h"
#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewProtocols.h"

class WallpaperPreviewPresenter final
    : public BasePresenter<WallpaperPreviewInteractorInput, WallpaperPreviewRouterProtocol>,
      public WallpaperPreviewModuleInput,
      public WallpaperPreviewModuleOutput,
      public WallpaperPreviewViewOutput,
      public std::enable_shared_from_this<WallpaperPreviewPresenter> {
public:
    using BasePresenter::BasePresenter;

    /* Weak because the controller holds this presenter strongly as its output. */
    std::weak_ptr<WallpaperPreviewViewInput> view;
    /* Must be set before viewIsReady, which reads it once; a later setUrl does not reload the
       image. */
    std::string url;
    std::shared_ptr<ImageServiceType> imageService;

    void setUrl(std::string text) override { url = std::move(text); }

    void viewIsReady() override;
    void saveImage(std::shared_ptr<UIImage> image, std::function<void()> saved) override;
    void close() override { router->close(); }
};
