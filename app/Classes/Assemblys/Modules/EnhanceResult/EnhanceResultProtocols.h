#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Assemblys/Modules/Enhance/Common/PickedPhoto.h"
#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "ProgressHUD/HUDView.h"
#include "Promises/Promise.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIImageView.h"

// What the routes that open the screen write: the preview of a picked photo, the upscaled image at a url alone, or
// the picked photo against the upscaled image.
class EnhanceResultModuleInput {
public:
    virtual ~EnhanceResultModuleInput() = default;
    virtual void setIsPreview(bool isPreview) = 0;
    virtual void setPreviewImage(std::shared_ptr<UIImage> image) = 0;
    virtual void setBeforeImage(std::shared_ptr<UIImage> image) = 0;
    virtual void setAfterImage(std::string url) = 0;
    virtual void setImageURL(std::string url) = 0;
};

class EnhanceResultModuleOutput : public ModuleOutput {};

class EnhanceResultInteractorInput {
public:
    virtual ~EnhanceResultInteractorInput() = default;
};

class EnhanceResultRouterProtocol : public virtual AlertRoutable {
public:
    // Pushes the upload and polling screen for the photo.
    virtual void openUpload(std::shared_ptr<UIImage> image) = 0;
    // The system share sheet with the image.
    virtual void share(std::shared_ptr<UIImage> image) = 0;
    // Back to the Enhance list.
    virtual void closeFlow() = 0;
};

class EnhanceResultViewInput {
public:
    using ImagePromise = Promise<std::shared_ptr<UIImage>>;

    virtual ~EnhanceResultViewInput() = default;
    virtual void setMode(bool isPreview) = 0;
    virtual void showPreviewImage(std::shared_ptr<UIImage> image) = 0;
    // The upscaled image at the url, alone; nothing for a text that is no valid URL.
    virtual void showImage(const std::string& url) = 0;
    // The body of a promise of the upscaled image at the url, downsampled to the picture area.
    virtual void downloadAfterImage(const std::string& url, const ImagePromise::Resolve& resolve,
                                    const ImagePromise::Reject& reject) = 0;
    virtual void showComparison(std::shared_ptr<UIImage> afterImage, std::shared_ptr<UIImage> beforeImage) = 0;
    virtual const std::shared_ptr<HUDView>& progressHUD() const = 0;
};

class EnhanceResultViewOutput {
public:
    using ImagePromise = Promise<std::shared_ptr<UIImage>>;

    virtual ~EnhanceResultViewOutput() = default;
    virtual void viewIsReady() = 0;
    // The body of a promise of the full upscaled image, from the image cache.
    virtual void cachedResultImage(const ImagePromise::Resolve& resolve, const ImagePromise::Reject& reject) const = 0;
    virtual void saveImage(std::shared_ptr<UIImage> image, std::function<void()> completion) = 0;
    virtual void share(std::shared_ptr<UIImage> image) = 0;
    virtual void openUpload(std::shared_ptr<UIImage> image) = 0;
    virtual void close() = 0;
    // A picked file that cannot be enhanced: the user is told why.
    virtual void pickedPhotoRefused(const PickedPhotoRefusal& refusal) = 0;
};
