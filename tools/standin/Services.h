#pragma once

#include "standin/AvatarOrders.h"
#include "standin/FaultTable.h"
#include "standin/HeldRequests.h"
#include "standin/ImageStore.h"
#include "standin/RequestLog.h"
#include "standin/StartupInfo.h"
#include "standin/StopSignal.h"
#include "standin/UpscaleOrders.h"
#include "standin/WallpaperOrders.h"

#include <atomic>
#include <functional>
#include <string>

namespace standin {

// What the routes reach: the server's state and its test hooks.
struct Services {
    std::string domain;
    std::string scheme;  // "https" or "http", as the server is reached
    std::atomic<double> &latencySeconds;
    std::function<void(const std::string &line)> log;
    bool recordRequests;
    RequestLog &requests;
    FaultTable &faults;
    StopSignal &stopping;
    HeldRequests &held;
    std::atomic<int> &hugeBodiesSentWhole;  // huge bodies written to their last byte
    ImageStore &images;
    AvatarOrders &avatars;
    WallpaperOrders &wallpapers;
    UpscaleOrders &upscales;
    StartupInfo &startup;
};

}  // namespace standin
