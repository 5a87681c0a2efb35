/*
 * Declares the presenter that stands between the gallery's view and its router and services. It
 * serves as both the module's input and the view's output, so the pack set from outside is the
 * very list the grid reads. The dependencies are public fields filled in while the module is
 * assembled, and they must be set before the view reports that it is ready.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assemblys/Modules/PackPreview/PackPreviewProtocols.h"
#include "Assemblys/Modules/PackPreview/PackSaving.h"
#include "Common/Modules/BasePresenter.h"
#include "Common/Services/AppConfigServiceType.h"
#include "Common/Services/ImageServiceType.h"

class PackPreviewPresenter final : public BasePresenter<PackPreviewInteractorInput, PackPreviewRouterProtocol>,
                                   public PackPreviewViewOutput,
                                   public PackPreviewModuleInput,
                                   public PackPreviewModuleOutput,
                                   public std::enable_shared_from_this<PackPreviewPresenter> {
public:
    using BasePresenter::BasePresenter;

    // Weak because the view owns the presenter through its output.
    std::weak_ptr<PackPreviewViewInput> view;
    std::shared_ptr<AppConfigServiceType> config;
    std::shared_ptr<ImageServiceType> imageService;

    void setPack(std::vector<std::shared_ptr<OrdersResults>> items, std::string title) override;

    // A reference to the live list; setPack replaces its contents.
    const std::vector<std::shared_ptr<OrdersResults>>& items() const override { return items_; }
    std::vector<std::string> allImageURLs() const override;
    void viewIsReady() override;
    void didSelectImage(const IndexPath& indexPath) override;
    void saveImage(std::shared_ptr<UIImage> image, std::function<void()> completion) override;
    void saveImageAt(const IndexPath& indexPath, std::shared_ptr<UIImage> shown,
                     std::function<void()> completion) override;
    void markDownloaded(const IndexPath& indexPath) override;
    void saveAll() override;
    void showSaveError() override;
    void didTapBack() override { router->close(); }

    // Zero until viewIsReady has summed the sizes.
    std::uint64_t totalSize() const { return totalSize_; }

private:
    // Every image object of every category that has images, with or without url, in grid order.
    std::vector<std::shared_ptr<OrdersImages>> allImages() const;
    // Null when the path points at no image.
    std::shared_ptr<OrdersImages> imageAt(const IndexPath& indexPath) const;
    // Runs on a background queue once the library's access is known.
    void saveAllWithAccess(bool granted, std::vector<std::string> urls);
    // Main queue only, as it drives the HUD and the alert.
    void finishSaveAll(const PackSavingOutcome& outcome, int total);

    std::vector<std::shared_ptr<OrdersResults>> items_;
    std::string title_;
    std::uint64_t totalSize_ = 0;
    // The percentage one saved image adds; 0 for a pack of no image or of more than 100.
    int stepPercent_ = 0;
};
