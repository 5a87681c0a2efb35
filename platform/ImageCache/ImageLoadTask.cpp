/*
 * Decides under one mutex whether a load ends with its result or with its cancellation. Results
 * enter through complete and cancellations through cancel; both reach deliver on the main thread,
 * where the first one accepted takes the completion and later ones are dropped. The download
 * ticket is stored by waitFor and given up by cancel or deliver.
 */
#include "ImageCache/ImageLoadTask.h"

#include "Dispatch/DispatchQueue.h"
#include "Dispatch/Thread.h"

ImageLoadTask::ImageLoadTask(URL url, ImageLoadCompletion completion, platform::detail::SharedDownloads& downloads)
    : url_(std::move(url)), downloads_(downloads), completion_(std::move(completion)) {}

void ImageLoadTask::cancel() {
    std::optional<platform::detail::SharedDownloads::Ticket> ticket;
    {
        std::lock_guard lock(mutex_);
        if (cancelled_ || finished_) return;
        cancelled_ = true;
        ticket.swap(ticket_);
    }
    if (ticket) downloads_.leave(*ticket);
    // Always through the queue, so that a completion never runs inside the call that cancelled it.
    DispatchQueue::main().async([self = shared_from_this()] {
        ImageLoadError cancellation;
        cancellation.url = self->url_.absoluteString();
        self->deliver(cancellation);
    });
}

bool ImageLoadTask::isCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

void ImageLoadTask::waitFor(platform::detail::SharedDownloads::Ticket ticket) {
    {
        std::lock_guard lock(mutex_);
        if (!cancelled_) {
            ticket_ = std::move(ticket);
            return;
        }
    }
    // The cancel came before there was a ticket to leave, so leaving the download falls to this
    // call.
    downloads_.leave(ticket);
}

void ImageLoadTask::complete(ImageLoadResult result) {
    if (platform::Thread::isMainThread()) return deliver(result);
    DispatchQueue::main().async([self = shared_from_this(), result = std::move(result)] { self->deliver(result); });
}

void ImageLoadTask::deliver(const ImageLoadResult& result) {
    const auto* error = std::get_if<ImageLoadError>(&result);
    const bool cancellation = error && error->kind == ImageLoadError::Kind::cancelled;
    ImageLoadCompletion completion;
    {
        std::lock_guard lock(mutex_);
        // After a cancel, an image already queued for the main thread is refused here; the queued
        // cancelled error then finishes the load.
        if (finished_ || (cancelled_ && !cancellation)) return;
        finished_ = true;
        ticket_.reset();
        // Taken out under the lock but called after it, so the completion may call back into this
        // task without a deadlock.
        completion.swap(completion_);
    }
    if (completion) completion(result);
}
