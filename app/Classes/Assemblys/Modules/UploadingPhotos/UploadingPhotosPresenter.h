#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosProtocols.h"
#include "Common/Modules/BasePresenter.h"
#include "Common/Network/OrderReplyModels.h"
#include "Promises/Promise.h"

// Sends the photos to their numbered upload hosts all at once while the bar moves, then tells the server the upload
// is finished and opens the gender choice with the order id it answers. A failed photo upload only leaves the photo
// out; a failed finish is shown. Its state is touched on the main queue only.
class UploadingPhotosPresenter final
    : public BasePresenter<UploadingPhotosInteractorInput, UploadingPhotosRouterProtocol>,
      public UploadingPhotosModuleInput,
      public UploadingPhotosModuleOutput,
      public UploadingPhotosViewOutput,
      public std::enable_shared_from_this<UploadingPhotosPresenter> {
public:
    using BasePresenter::BasePresenter;

    std::weak_ptr<UploadingPhotosViewInput> view;
    std::vector<JPEGData> images;
    std::string order_id;
    // The uploads that have not yet ended successfully; the bar shows its reciprocal.
    int elapsedUpload = 0;
    // Once cancelled, the finish request is not sent.
    bool uploadingIsCancel = false;

    void setImages(std::vector<JPEGData> photos) override { images = std::move(photos); }
    void setOrderId(std::string orderId) override { order_id = std::move(orderId); }

    void startUpload() override;
    void cancelUpload() override;

private:
    void setElapsedUpload(int count);
    Promise<std::shared_ptr<UploadingPhotosResponse>> uploadPhoto(std::size_t position) const;
    void finishUpload();
    void handleFinishReply(const UploadingPhotosResponse& reply);
    void showUploadError();
    void closeAfterError();
};
