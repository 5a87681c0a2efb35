#pragma once

#include <memory>
#include <string>

#include "Assemblys/Modules/EnhanceResult/EnhanceResultProtocols.h"
#include "Common/Modules/BasePresenter.h"
#include "Common/Services/ImageServiceType.h"

// The preview of a picked photo, or the upscaled image (alone, or against the picked photo), with its save and share.
class EnhanceResultPresenter final : public BasePresenter<EnhanceResultInteractorInput, EnhanceResultRouterProtocol>,
                                     public EnhanceResultModuleInput,
                                     public EnhanceResultModuleOutput,
                                     public EnhanceResultViewOutput,
                                     public std::enable_shared_from_this<EnhanceResultPresenter> {
public:
    using BasePresenter::BasePresenter;

    std::weak_ptr<EnhanceResultViewInput> view;
    std::shared_ptr<ImageServiceType> imageService;
    bool isPreview = false;
    std::shared_ptr<UIImage> previewImage = UIImage::make();
    std::shared_ptr<UIImage> beforeImage = UIImage::make();
    // The upscaled image's url when the polling screen opened this one.
    std::string afterImage;
    // The upscaled image's url when the list opened this one.
    std::string imageURL;

    void setIsPreview(bool value) override { isPreview = value; }
    void setPreviewImage(std::shared_ptr<UIImage> image) override { previewImage = std::move(image); }
    void setBeforeImage(std::shared_ptr<UIImage> image) override { beforeImage = std::move(image); }
    void setAfterImage(std::string url) override { afterImage = std::move(url); }
    void setImageURL(std::string url) override { imageURL = std::move(url); }

    void viewIsReady() override;
    void cachedResultImage(const ImagePromise::Resolve& resolve, const ImagePromise::Reject& reject) const override;
    void saveImage(std::shared_ptr<UIImage> image, std::function<void()> completion) override;
    void share(std::shared_ptr<UIImage> image) override { router->share(std::move(image)); }
    void openUpload(std::shared_ptr<UIImage> image) override { router->openUpload(std::move(image)); }
    void close() override { router->closeFlow(); }
    void pickedPhotoRefused(const PickedPhotoRefusal& refusal) override {
        router->showAlert(refusal.title(), refusal.message());
    }
};
