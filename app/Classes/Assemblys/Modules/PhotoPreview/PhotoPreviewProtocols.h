#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Network/OrderReplyModels.h"
#include "UIKit/UIImage.h"

// The photo pager: one image of a finished pack large, a strip of thumbnails of every image of the pack, the page
// text and the image's size, and saving the large image to the photo library.

class PhotoPreviewModuleInput {
public:
    virtual ~PhotoPreviewModuleInput() = default;
    // What the pager shows: the pack's images in gallery order (the gallery's own objects), the one shown large when
    // the screen opens, and the pack's title.
    virtual void setPhotos(int selectedIndex, std::vector<std::shared_ptr<OrdersImages>> images, std::string title) = 0;
};

class PhotoPreviewModuleOutput : public ModuleOutput {};

class PhotoPreviewViewInput {
public:
    virtual ~PhotoPreviewViewInput() = default;
    virtual void showTitle(const std::string& title) = 0;
    virtual void showFileSize(const std::string& size) = 0;
    // The page text: the image's position (from 1) and the number of images.
    virtual void showPage(int index) = 0;
    // Centres the strip on the thumbnail, on a later turn of the main queue.
    virtual void scrollToThumbnail(int index) = 0;
    virtual void reloadThumbnails() = 0;
};

class PhotoPreviewViewOutput {
public:
    virtual ~PhotoPreviewViewOutput() = default;
    virtual int selectedIndex() const = 0;
    virtual const std::vector<std::shared_ptr<OrdersImages>>& images() const = 0;
    // The start-up display of the image at selectedIndex.
    virtual void selectImage() = 0;
    // The thumbnail at `index` was tapped; the view already shows its image large.
    virtual void didTapThumbnail(int index) = 0;
    virtual void saveImage(std::shared_ptr<UIImage> image, std::function<void()> completion) = 0;
    virtual void didTapBack() = 0;
};

class PhotoPreviewInteractorInput {
public:
    virtual ~PhotoPreviewInteractorInput() = default;
};

class PhotoPreviewRouterProtocol : public virtual AlertRoutable {
public:
    // Back to the screen below.
    virtual void close() = 0;
};
