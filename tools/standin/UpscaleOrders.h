#pragma once

#include "standin/DeviceOrders.h"
#include "standin/ImageStore.h"
#include "standin/Incoming.h"
#include "standin/Reply.h"
#include "standin/StandinOptions.h"

#include <mutex>
#include <string>

namespace standin {

// The enhance orders of every device: each carries its enlarged photo from its n-th status check on.
class UpscaleOrders {
public:
    static constexpr int longestResultSide = 2048;

    UpscaleOrders(ImageStore &images, const Timings &timings);

    Reply create(const Incoming &incoming);
    Reply info(const Incoming &incoming);
    Reply list(const Incoming &incoming);

private:
    struct Order {
        long long id = 0;
        std::string deviceId;
        std::string resultPath;
        int checks = 0;
    };

    nlohmann::json toJson(const Order &order, const std::string &origin) const;

    ImageStore &images_;
    const Timings timings_;
    std::mutex mutex_;
    DeviceOrders<Order> orders_{9001};
};

}  // namespace standin
