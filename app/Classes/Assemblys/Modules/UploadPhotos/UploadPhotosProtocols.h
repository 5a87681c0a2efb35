#pragma once

#include <string>
#include <vector>

#include "Assemblys/Modules/UploadPhotos/Common/UploadPhotosTableModel.h"
#include "Common/DI/ModuleOutput.h"
#include "Common/Modules/AlertRoutable.h"
#include "Common/Network/OrderReplyModels.h"
#include "Common/Network/RequestStructures.h"

// The order the photos are for; empty for a new order, which the screen then creates.
class UploadPhotosModuleInput {
public:
    virtual ~UploadPhotosModuleInput() = default;
    virtual void setOrderId(std::string orderId) = 0;
};

class UploadPhotosModuleOutput : public ModuleOutput {};

class UploadPhotosViewInput {
public:
    virtual ~UploadPhotosViewInput() = default;
};

class UploadPhotosRouterProtocol : public virtual AlertRoutable {
public:
    virtual void openUploadingPhotos(std::vector<JPEGData> photos, const std::string& orderId) = 0;
    // Back to the screen under this one.
    virtual void close() = 0;
};

// The view reads the rows and the order straight from the presenter, and closes and moves on through its router.
class UploadPhotosViewOutput {
public:
    virtual ~UploadPhotosViewOutput() = default;
    virtual void viewIsReady() = 0;
    // Each time the screen is about to show: the order starts again with no photos.
    virtual void clearOrderPhotos() = 0;
    virtual void orderCreated(const NewOrderResponse& reply) = 0;

    virtual const std::vector<UploadPhotosTableModel>& exampleRows() const = 0;
    virtual const std::string& currentOrderId() const = 0;
    virtual UploadPhotosRouterProtocol& moduleRouter() const = 0;
};

class UploadPhotosInteractorInput {
public:
    virtual ~UploadPhotosInteractorInput() = default;
};
