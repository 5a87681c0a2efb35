#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "ImageCache/ImageLoadOptions.h"
#include "ImageCache/SharedDownloads.h"

// One image load. Its completion runs exactly once, on the main thread: with the image, with the error, or, once
// the load is cancelled, with the cancelled error and never with anything that arrives afterwards.
class ImageLoadTask : public std::enable_shared_from_this<ImageLoadTask> {
public:
    ImageLoadTask(URL url, ImageLoadCompletion completion, platform::detail::SharedDownloads& downloads);

    const URL& url() const { return url_; }
    // Leaves the download (which goes on while other loads wait for it); the completion gets the cancelled error.
    void cancel();
    bool isCancelled() const;

    // For the loader: the download the load waits for (left at once when the load was cancelled already) ...
    void waitFor(platform::detail::SharedDownloads::Ticket ticket);
    // ... and the outcome: handed over at once on the main thread, else through the main queue.
    void complete(ImageLoadResult result);

private:
    void deliver(const ImageLoadResult& result);

    const URL url_;
    platform::detail::SharedDownloads& downloads_;
    mutable std::mutex mutex_;
    bool cancelled_ = false;
    bool finished_ = false;
    std::optional<platform::detail::SharedDownloads::Ticket> ticket_;
    ImageLoadCompletion completion_;
};
