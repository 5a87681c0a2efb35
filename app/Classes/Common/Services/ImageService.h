#pragma once

#include <memory>

#include "Common/Services/AppConfigServiceType.h"
#include "Common/Services/ImageServiceType.h"

class ImageService final : public ImageServiceType, public std::enable_shared_from_this<ImageService> {
public:
    explicit ImageService(std::shared_ptr<AppConfigServiceType> config) : config_(std::move(config)) {}

    Promise<bool> saveImage(std::shared_ptr<UIImage> image) override;
    void multiSaveImage(std::shared_ptr<UIImage> image, std::function<void(bool)> completion) override;

private:
    // After the first save that reached the library: one review request, remembered in the flag isRated.
    void requestReviewOnce();

    std::shared_ptr<AppConfigServiceType> config_;
};
