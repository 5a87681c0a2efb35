#pragma once

#include "standin/DeviceOrders.h"
#include "standin/ImageStore.h"
#include "standin/Incoming.h"
#include "standin/Reply.h"
#include "standin/ServerClock.h"

#include <mutex>
#include <string>

namespace standin {

// The wallpaper orders of every device: "process" for a while after creation, then "done" with their images.
class WallpaperOrders {
public:
    static constexpr int mostImages = 10;

    WallpaperOrders(const ServerClock &clock, ImageStore &images, const Timings &timings);

    Reply create(const Incoming &incoming);
    Reply info(const Incoming &incoming);
    Reply list(const Incoming &incoming);

private:
    struct Order {
        long long id = 0;
        std::string deviceId;
        std::string prompt;
        int count = 0;
        double createdAt = 0;
    };

    nlohmann::json toJson(const Order &order, const std::string &origin);

    const ServerClock &clock_;
    ImageStore &images_;
    const Timings timings_;
    std::mutex mutex_;
    DeviceOrders<Order> orders_{5001};
};

}  // namespace standin
