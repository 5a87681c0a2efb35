#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "Network/TransportResult.h"

class URLSession;
class DispatchQueue;

// One load of a URLSession. A task starts suspended; resume sends it, cancel ends it with a cancelled error, and its
// completion handler runs once, on the session's delegate queue.
class URLSessionTask : public std::enable_shared_from_this<URLSessionTask> {
public:
    enum class State { running, suspended, canceling, completed };
    // An upload task sends a body it was given apart from the request (a multipart form, say); a data task sends
    // the request as it is.
    enum class Kind { data, upload };
    using CompletionHandler = std::function<void(TransportResult)>;

    std::uint64_t taskIdentifier() const { return identifier_; }
    Kind kind() const { return kind_; }
    const URLRequest& originalRequest() const { return *request_; }
    State state() const;

    void resume();
    void cancel();

    URLSessionTask(std::uint64_t identifier, Kind kind, URLRequest request, CompletionHandler completion,
                   std::shared_ptr<DispatchQueue> delegateQueue, std::function<void(std::uint64_t)> onCompleted);

private:
    void complete(TransportResult result);

    const std::uint64_t identifier_;
    const Kind kind_;
    // Shared with the transfer and the response rather than copied: an upload's body may be megabytes.
    const std::shared_ptr<const URLRequest> request_;
    const std::shared_ptr<DispatchQueue> delegateQueue_;
    const std::function<void(std::uint64_t)> onCompleted_;

    mutable std::mutex mutex_;
    State state_ = State::suspended;
    std::optional<std::uint64_t> transfer_;
    CompletionHandler completion_;
};
