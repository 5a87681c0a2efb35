#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Common/Network/RequestStructures.h"
#include "PhotosUI/NSItemProvider.h"

// Loads the image of every provider at once on the platform's threads and keeps its JPEG at quality 0.5; a photo
// that does not load as an image or does not encode is left out. `completion` runs on the main queue once every load
// has ended, with the photos in the order their loads completed.
void encodePickedPhotos(const std::vector<std::shared_ptr<NSItemProvider>>& providers,
                        std::function<void(std::vector<JPEGData>)> completion);
