#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assemblys/Modules/Enhance/Common/PickedPhoto.h"
#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Network/ImageToolReplyModels.h"
#include "Common/Services/UploadServiceType.h"
#include "UIKit/UIImage.h"

class EnhanceModuleInput {
public:
    virtual ~EnhanceModuleInput() = default;
};

class EnhanceModuleOutput : public ModuleOutput {};

class EnhanceInteractorInput {
public:
    virtual ~EnhanceInteractorInput() = default;
};

class EnhanceRouterProtocol : public virtual AlertRoutable {
public:
    // The upscaled image at the url, alone.
    virtual void openResult(const std::string& url) = 0;
    // The preview of a picked photo, before its upload.
    virtual void openPreview(std::shared_ptr<UIImage> image) = 0;
};

class EnhanceViewInput {
public:
    virtual ~EnhanceViewInput() = default;
    // The grid shows the presenter's items again, and the empty state follows them.
    virtual void reload() = 0;
};

class EnhanceViewOutput {
public:
    virtual ~EnhanceViewOutput() = default;
    virtual void viewIsReady() = 0;
    // The refresh is over; `changed` tells whether the service's list changed.
    virtual void ordersLoaded(bool changed) = 0;
    virtual void saveImage(std::shared_ptr<UIImage> image, std::function<void()> completion) = 0;
    // The upscaled images, the newest first.
    virtual const std::vector<std::shared_ptr<EnhanceOrdersImages>>& items() const = 0;
    virtual const std::shared_ptr<UploadServiceType>& listService() const = 0;
    virtual EnhanceRouterProtocol& moduleRouter() = 0;
    // A picked file that cannot be enhanced: the user is told why.
    virtual void pickedPhotoRefused(const PickedPhotoRefusal& refusal) = 0;
};
