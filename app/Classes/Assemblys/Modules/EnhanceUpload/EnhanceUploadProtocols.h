#pragma once

#include <memory>
#include <string>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "UIKit/UIImage.h"

class EnhanceUploadModuleInput {
public:
    virtual ~EnhanceUploadModuleInput() = default;
    // The photo to upload, shown as the screen's background.
    virtual void setBackgroundImage(std::shared_ptr<UIImage> image) = 0;
};

class EnhanceUploadModuleOutput : public ModuleOutput {};

class EnhanceUploadInteractorInput {
public:
    virtual ~EnhanceUploadInteractorInput() = default;
};

class EnhanceUploadRouterProtocol : public virtual AlertRoutable {
public:
    // Pushes the result screen comparing the picked photo with the upscaled image at the url.
    virtual void openResult(std::shared_ptr<UIImage> beforeImage, const std::string& afterImage) = 0;
    // Back to the Enhance list.
    virtual void closeFlow() = 0;
};

class EnhanceUploadViewInput {
public:
    virtual ~EnhanceUploadViewInput() = default;
    virtual void showBackgroundImage(std::shared_ptr<UIImage> image) = 0;
    // The upload is done and the server is working on the photo.
    virtual void showGenerating() = 0;
};

class EnhanceUploadViewOutput {
public:
    virtual ~EnhanceUploadViewOutput() = default;
    virtual void viewIsReady() = 0;
    // The back button: no status request goes out after it, and the flow goes back to its list.
    virtual void didTapBack() = 0;
};
