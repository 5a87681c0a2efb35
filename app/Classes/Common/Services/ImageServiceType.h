#pragma once

#include <functional>
#include <memory>

#include "Promises/Promise.h"
#include "UIKit/UIImage.h"

// Saving images to the user's photo library.
class ImageServiceType {
public:
    virtual ~ImageServiceType() = default;

    // Asks for add-only access, then saves the image. Resolves true once the image is in the library; rejects with
    // ImageHelperError::noPermission without access, or with the library's own error; resolves false when the library
    // reports neither success nor an error. The first save of an installation that reaches the library asks once for
    // an App Store review.
    virtual Promise<bool> saveImage(std::shared_ptr<UIImage> image) = 0;

    // Saves the image without asking for access (the caller has it) and without a review request; `completion` gets
    // the library's success flag, once, on a queue of the library's.
    virtual void multiSaveImage(std::shared_ptr<UIImage> image, std::function<void(bool)> completion) = 0;
};
