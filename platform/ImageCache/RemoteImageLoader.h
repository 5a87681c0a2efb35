#pragma once

#include <memory>

#include "ImageCache/ImageLoadOptions.h"
#include "ImageCache/ImageLoadTask.h"
#include "ImageCache/RemoteImageCache.h"
#include "ImageCache/SharedDownloads.h"

// The shared manager of image loads: finds an image in the cache, or downloads it, turns it into an image as the
// options say and keeps it in the cache. Loads of one URL share one download. Callable from any thread; completions
// run on the main thread (at once for an image found in memory by a caller on the main thread).
class RemoteImageLoader {
public:
    static RemoteImageLoader& shared();

    std::shared_ptr<ImageLoadTask> retrieveImage(const URL& url, ImageLoadOptions options,
                                                 ImageLoadCompletion completion);

private:
    struct Load;

    RemoteImageLoader();
    void readFromDisk(const std::shared_ptr<Load>& load);
    void download(const std::shared_ptr<Load>& load);
    static void downloaded(const std::shared_ptr<Load>& load, const std::shared_ptr<const TransportResult>& result);
    static void decodeHere(const std::shared_ptr<Load>& load, const std::shared_ptr<const TransportResult>& result);
    static void decodeOnMain(const std::shared_ptr<Load>& load, const std::shared_ptr<const TransportResult>& result);

    platform::detail::SharedDownloads downloads_;
    // Where downloaded and cached data become images.
    std::shared_ptr<DispatchQueue> decoding_;
};
