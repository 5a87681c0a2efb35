#pragma once

#include <string>
#include <vector>

#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Network/RequestStructures.h"

// What the photo-choice screen hands over: the encoded photos, numbered by their place from 1, and their order.
class UploadingPhotosModuleInput {
public:
    virtual ~UploadingPhotosModuleInput() = default;
    virtual void setImages(std::vector<JPEGData> images) = 0;
    virtual void setOrderId(std::string orderId) = 0;
};

class UploadingPhotosModuleOutput : public ModuleOutput {};

class UploadingPhotosViewInput {
public:
    virtual ~UploadingPhotosViewInput() = default;
    virtual void showCount(int count) = 0;
    virtual void setProgress(float progress) = 0;
};

class UploadingPhotosViewOutput {
public:
    virtual ~UploadingPhotosViewOutput() = default;
    virtual void startUpload() = 0;
    virtual void cancelUpload() = 0;
};

class UploadingPhotosInteractorInput {
public:
    virtual ~UploadingPhotosInteractorInput() = default;
};

class UploadingPhotosRouterProtocol : public virtual AlertRoutable {
public:
    virtual void openUploadSettings(const std::string& orderId) = 0;
    // Back to the photo choice.
    virtual void close() = 0;
};
