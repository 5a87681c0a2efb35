#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "Dispatch/DispatchTime.h"
#include "Foundation/URL.h"
#include "ImageCache/ImageOrigin.h"
#include "ImageCache/ImageProcessing.h"
#include "Network/TransportResult.h"

class RemoteImageCache;

// How an image is loaded from a URL.
struct ImageLoadOptions {
    // How the downloaded data becomes the image; null means pass-through.
    std::shared_ptr<const ImageProcessing> processing;
    // An image view shows a downloaded image with a cross-dissolve of this many seconds (not one from the cache).
    std::optional<TimeInterval> fadeDuration;
    // With a processing, the downloaded data is also kept on disk as the original image, under the URL text alone.
    bool keepOriginalImage = false;
    // Turns downloaded data into the image on a background queue; without it a pass-through image is decoded on the
    // main queue just before it is handed over (as an image made from data is decoded when first shown). A
    // processing other than pass-through, and reading from the disk cache, always run in the background.
    bool decodeInBackground = false;
    // What an image view shows until the image arrives (null: nothing).
    std::shared_ptr<UIImage> placeholder;
    // Where the image is looked for and kept; null means RemoteImageCache::standard().
    std::shared_ptr<RemoteImageCache> cache;
};

struct ImageLoadError {
    enum class Kind {
        noURL,        // an image view was given no URL
        badStatus,    // the server answered with a status outside 200-299
        transport,    // the request failed (no connection, timed out, ...)
        undecodable,  // the data is no image the processing can read
        cancelled,    // the load was cancelled, or a newer load replaced it on its image view
    };

    Kind kind = Kind::cancelled;
    int statusCode = 0;                       // badStatus
    std::optional<TransportError> transport;  // transport
    std::string url;

    std::string description() const;
};

struct RetrievedImage {
    std::shared_ptr<UIImage> image;
    ImageOrigin origin = ImageOrigin::network;
    URL url;
};

using ImageLoadResult = std::variant<RetrievedImage, ImageLoadError>;
using ImageLoadCompletion = std::function<void(const ImageLoadResult&)>;
