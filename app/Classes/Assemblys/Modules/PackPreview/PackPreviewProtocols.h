#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Network/OrderReplyModels.h"
#include "UIKit/UIGeometry.h"
#include "UIKit/UIImage.h"

// The pack gallery: the images of one finished order by style, each with its size and a download button, the pack's
// total size, and saving one image or the whole pack to the photo library.

class PackPreviewModuleInput {
public:
    virtual ~PackPreviewModuleInput() = default;
    // The order's result categories, in the order the order list gives them, and the title the list shows.
    virtual void setPack(std::vector<std::shared_ptr<OrdersResults>> items, std::string title) = 0;
};

class PackPreviewModuleOutput : public ModuleOutput {};

class PackPreviewViewInput {
public:
    virtual ~PackPreviewViewInput() = default;
    virtual void showTitle(const std::string& title) = 0;
    virtual void showTotalSize(const std::string& size) = 0;

    // The save-all HUD: its pie at 0 %, its share saved so far, and its three endings.
    virtual void showSavingStarted() = 0;
    virtual void showSavingProgress(int percent) = 0;
    virtual void showSavingSucceeded() = 0;
    // Some images could not be downloaded: how many of the pack were saved.
    virtual void showSavingIncomplete(int saved, int total) = 0;
    virtual void hideSaving() = 0;
};

class PackPreviewViewOutput {
public:
    virtual ~PackPreviewViewOutput() = default;
    virtual const std::vector<std::shared_ptr<OrdersResults>>& items() const = 0;
    // The urls of every image of the pack, categories and images in order; images without url are left out.
    virtual std::vector<std::string> allImageURLs() const = 0;

    virtual void viewIsReady() = 0;
    virtual void didSelectImage(const IndexPath& indexPath) = 0;
    // Saves one image; `completion` runs on the main queue once it is in the library.
    virtual void saveImage(std::shared_ptr<UIImage> image, std::function<void()> completion) = 0;
    // Saves the image of the tile at `indexPath` as the server serves it (the tile shows `shown`, made smaller).
    virtual void saveImageAt(const IndexPath& indexPath, std::shared_ptr<UIImage> shown,
                             std::function<void()> completion) = 0;
    virtual void markDownloaded(const IndexPath& indexPath) = 0;
    virtual void saveAll() = 0;
    virtual void showSaveError() = 0;
    virtual void didTapBack() = 0;
};

class PackPreviewInteractorInput {
public:
    virtual ~PackPreviewInteractorInput() = default;
};

class PackPreviewRouterProtocol : public virtual AlertRoutable {
public:
    // The photo pager at image `selectedIndex` of `images`.
    virtual void openPhotoPreview(int selectedIndex, std::vector<std::shared_ptr<OrdersImages>> images,
                                  std::string title) = 0;
    // Back to the screen below.
    virtual void close() = 0;
};
