#pragma once

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>

#include "Common/Network/MapResponse.h"
#include "Common/Network/OrderReplyModels.h"
#include "Common/Network/Providers.h"
#include "Common/Network/RequestValues.h"
#include "Common/Network/tests/WireTestSupport.h"
#include "Dispatch/MainRunLoop.h"
#include "standin/MakerStandin.h"

// The order as the stand-in keeps it, asked through the app's own client: what the upload screens' requests left.
namespace order_steps {

template <JSONModel Model>
std::shared_ptr<Model> send(ServerAPI target) {
    Promise<std::shared_ptr<Model>> reply(performRequest<Model>(apiProvider(), std::move(target)));
    waitUntilSettled(reply);
    if (!reply.value()) ADD_FAILURE() << reply.error()->description();
    return reply.value().value_or(nullptr);
}

// A new order of this device; its id.
inline std::string createOrder() {
    const auto created = send<NewOrderResponse>(ServerAPI::newOrder({deviceIdentifier()}));
    return created && created->order_id ? *created->order_id : "";
}

// The order's status on the server ("new", "uploading", "error_upload_again", ...).
inline std::string statusOf(const std::string& orderId) {
    const auto info = send<OrderInfoResponse>(ServerAPI::loadOrderInfo({orderId, deviceIdentifier()}));
    return info && info->order ? info->order->status.value_or("") : "";
}

// Runs the main queue (where the app handles its replies) until the server has received `count` requests of the
// endpoint.
inline void waitForRequests(const standin::MakerStandin& server, standin::Endpoint endpoint, std::size_t count) {
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return server.requests(endpoint).size() >= count; }))
        << count << " requests of the endpoint did not arrive";
}

// Runs the main queue until no more than `held` requests of the app's client are in flight (those the server holds).
inline void waitUntilOnlyHeldRequestsRun(std::size_t held) {
    const auto settled = [held] {
        std::promise<std::size_t> running;
        apiProvider().session()->getTasksWithCompletionHandler(
            [&running](const URLSession::TaskList& data, const URLSession::TaskList& uploads) {
                running.set_value(data.size() + uploads.size());
            });
        return running.get_future().get() <= held;
    };
    ASSERT_TRUE(platform::MainRunLoop::runUntil(settled)) << "requests are still running";
}

inline void waitUntilNoRequestRuns() { waitUntilOnlyHeldRequestsRun(0); }

}  // namespace order_steps
