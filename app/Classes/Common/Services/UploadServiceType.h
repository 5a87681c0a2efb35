#pragma once

#include <memory>
#include <vector>

#include "Common/Network/ImageToolReplyModels.h"
#include "Common/Services/UploadListModels.h"
#include "Promises/Promise.h"

// The shared in-memory lists of the server's data, with their loaders and refreshers.
//
// Reading: each accessor returns a snapshot of its list, safe on any thread while loaders write.
// Loading: the builders and ensureLoaded block their calling thread until their requests are answered and throw the
// first failure (a request error or its timeout), leaving the lists as they were; since the answers arrive on the
// main queue, they must never run on the main thread. The refreshers are promise bodies of a Boolean that block their
// background thread the same way; they resolve whether the held list changed, reject with a failure, and stay
// unsettled when the reply lacks its list, leaving the end to the caller's timeout.
class UploadServiceType {
public:
    using Resolve = Promise<bool>::Resolve;
    using Reject = Promise<bool>::Reject;

    virtual ~UploadServiceType() = default;

    // The sections of the gender and style screens.
    virtual std::vector<UploadSettingsModel> uploadItems() const = 0;
    // Always empty.
    virtual std::vector<CreatedPacksModel> createdPacks() const = 0;
    // The rows of the order list.
    virtual std::vector<OrdersPackModel> ordersPack() const = 0;
    // The generated wallpaper images.
    virtual std::vector<WallpaperModel> wallpaperOrdersInfo() const = 0;
    // The enhanced images; the objects are shared, so marks set on them stay while a refresh keeps them.
    virtual std::vector<std::shared_ptr<EnhanceOrdersImages>> enhanceOrders() const = 0;

    // Appends one row per listed order.
    virtual void buildOrdersPack() = 0;
    virtual void refreshOrdersPack(const Resolve& resolve, const Reject& reject) = 0;
    // Appends the three option sections when all three option lists came.
    virtual void buildUploadItems() = 0;
    // Loads the options when none are held yet (at most 10 s); returns at once otherwise.
    virtual void ensureLoaded() = 0;
    // Replaces the wallpaper images.
    virtual void buildWallpaperOrders() = 0;
    virtual void refreshWallpaperOrders(const Resolve& resolve, const Reject& reject) = 0;
    // Replaces the enhanced images.
    virtual void buildEnhanceOrders() = 0;
    virtual void refreshEnhanceOrders(const Resolve& resolve, const Reject& reject) = 0;
};
