#pragma once

#include <memory>

#include "ObjC/NSObject.h"
#include "UIKit/UIImage.h"

// A request to add one asset to the photo library, made inside a PHPhotoLibrary::performChanges block and carried
// out when the block returns.
class PHAssetChangeRequest final : public NSObject {
    NS_RUNTIME_NAME("PHAssetChangeRequest")

    // Making one outside a change block is a fault of internal use and stops the program, as on the platform.
    static std::shared_ptr<PHAssetChangeRequest> creationRequestForAsset(std::shared_ptr<UIImage> image);

    const std::shared_ptr<UIImage>& image() const { return image_; }

    explicit PHAssetChangeRequest(std::shared_ptr<UIImage> image) : image_(std::move(image)) {}

private:
    std::shared_ptr<UIImage> image_;
};
