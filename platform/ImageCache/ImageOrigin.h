#pragma once

#include <memory>

#include "UIKit/UIImage.h"

// Where a retrieved image came from.
enum class ImageOrigin { network, memory, disk };

struct CachedImage {
    std::shared_ptr<UIImage> image;
    ImageOrigin origin = ImageOrigin::memory;
};
