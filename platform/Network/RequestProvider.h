#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "Dispatch/DispatchQueue.h"
#include "Network/RequestHandle.h"
#include "Network/RequestPlugin.h"
#include "Network/RequestSender.h"
#include "Network/RequestTarget.h"
#include "Network/URLSession.h"

// Sends the requests that targets of one type describe. Each provider has a URLSession of its own (reachable, to
// list and cancel its running tasks); every completion runs on the completion queue, the main queue by default.
// A provider may be used from any thread.
template <class Target>
    requires std::derived_from<Target, RequestTarget>
class RequestProvider {
public:
    using Completion = std::function<void(TransportResult)>;

    explicit RequestProvider(std::vector<std::shared_ptr<RequestPlugin>> plugins = {},
                             DispatchQueue& completionQueue = DispatchQueue::main(),
                             std::shared_ptr<URLSession> session = std::make_shared<URLSession>())
        : sender_(std::move(plugins), completionQueue, std::move(session)) {}

    // Sends at once; the completion gets the response, whatever its status, or the transport error.
    std::shared_ptr<RequestHandle> request(const Target& target, Completion completion) const {
        return sender_.send(target, std::move(completion));
    }

    const std::shared_ptr<URLSession>& session() const { return sender_.session(); }

private:
    platform::detail::RequestSender sender_;
};
