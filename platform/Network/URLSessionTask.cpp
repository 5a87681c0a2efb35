#include "Network/URLSessionTask.h"

#include "Dispatch/DispatchQueue.h"
#include "Network/TransferEngine.h"

using platform::detail::TransferEngine;

URLSessionTask::URLSessionTask(std::uint64_t identifier, Kind kind, URLRequest request, CompletionHandler completion,
                               std::shared_ptr<DispatchQueue> delegateQueue,
                               std::function<void(std::uint64_t)> onCompleted)
    : identifier_(identifier),
      kind_(kind),
      request_(std::make_shared<const URLRequest>(std::move(request))),
      delegateQueue_(std::move(delegateQueue)),
      onCompleted_(std::move(onCompleted)),
      completion_(std::move(completion)) {}

URLSessionTask::State URLSessionTask::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void URLSessionTask::resume() {
    std::lock_guard lock(mutex_);
    if (state_ != State::suspended) return;
    state_ = State::running;
    // The task keeps itself alive until the engine is done with it.
    transfer_ = TransferEngine::shared().start(request_, [self = shared_from_this()](TransportResult result) {
        self->delegateQueue_->async(
            [self, result = std::move(result)]() mutable { self->complete(std::move(result)); });
    });
}

void URLSessionTask::cancel() {
    std::unique_lock lock(mutex_);
    if (state_ == State::suspended) {
        state_ = State::canceling;
        lock.unlock();
        delegateQueue_->async([self = shared_from_this()] {
            self->complete(TransportError{.kind = TransportErrorKind::cancelled, .message = "cancelled"});
        });
    } else if (state_ == State::running) {
        state_ = State::canceling;
        TransferEngine::shared().cancel(*transfer_);
    }
}

void URLSessionTask::complete(TransportResult result) {
    CompletionHandler completion;
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::completed) return;
        state_ = State::completed;
        completion = std::move(completion_);
    }
    onCompleted_(identifier_);
    if (completion) completion(std::move(result));
}
