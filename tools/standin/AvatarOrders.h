#pragma once

#include "standin/AvatarOrder.h"
#include "standin/DeviceOrders.h"
#include "standin/ImageStore.h"
#include "standin/Incoming.h"
#include "standin/Reply.h"
#include "standin/ServerClock.h"

#include <functional>
#include <mutex>

namespace standin {

// The avatar orders of every device and the step/ requests that walk them.
class AvatarOrders {
public:
    static constexpr int leastPhotos = 5;
    static constexpr int mostPhotos = 10;
    static constexpr int imagesPerStyle = 4;

    AvatarOrders(const ServerClock &clock, ImageStore &images, const Timings &timings);

    Reply create(const Incoming &incoming);
    Reply uploadOne(const Incoming &incoming, int uploadNumber);
    Reply uploadAll(const Incoming &incoming);
    Reply finishUpload(const Incoming &incoming);
    Reply clearPhotos(const Incoming &incoming);
    Reply select(const Incoming &incoming);
    Reply info(const Incoming &incoming);
    Reply list(const Incoming &incoming);

    // The order is written with `status` in place of the one its walk gives (none: the walk's own again); its
    // remaining time and results still follow the walk. False when there is no such order.
    bool overrideStatus(long long orderId, std::optional<std::string> status);

private:
    Reply storePhotos(const Incoming &incoming, int firstNumber);
    // Runs `change` on the request's order under the lock, unless the order is not the device's (404) or is already
    // submitted (409).
    Reply changeUnsubmitted(const Incoming &incoming, const std::function<Reply(AvatarOrder &)> &change);
    nlohmann::json toJson(const AvatarOrder &order, const std::string &origin);
    nlohmann::json resultsJson(const AvatarOrder &order, const std::string &origin);

    const ServerClock &clock_;
    ImageStore &images_;
    const Timings timings_;
    std::mutex mutex_;
    DeviceOrders<AvatarOrder> orders_{1001};
};

}  // namespace standin
