/*
 * Prepares a target's request, shows it to the plugins and starts it as a data or upload task of
 * the session; the result then reaches the plugins and the completion on the completion queue.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Dispatch/DispatchQueue.h"
#include "Network/RequestHandle.h"
#include "Network/RequestPlugin.h"
#include "Network/RequestTarget.h"
#include "Network/URLSession.h"

namespace platform::detail {

// What a RequestProvider does, for any target type.
class RequestSender {
public:
    using Completion = std::function<void(TransportResult)>;

    RequestSender(std::vector<std::shared_ptr<RequestPlugin>> plugins, DispatchQueue& completionQueue,
                  std::shared_ptr<URLSession> session);

    std::shared_ptr<RequestHandle> send(const RequestTarget& target, Completion completion) const;
    const std::shared_ptr<URLSession>& session() const { return session_; }

private:
    // The list never changes once built, so sends on several threads can walk it without a lock.
    std::shared_ptr<const std::vector<std::shared_ptr<RequestPlugin>>> plugins_;
    DispatchQueue& completionQueue_;
    std::shared_ptr<URLSession> session_;
};

}  // namespace platform::detail
