#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "Common/Services/SharedList.h"
#include "Common/Services/UploadServiceType.h"

// The lists load from the maker's server through apiProvider; each list request has 6 s (4 s for the enhance list).
// A refresh builds the new list as its builder would and applies only the difference to the held list (see
// ListDifference.h), so unchanged entries keep their objects and their marks.
class UploadService final : public UploadServiceType, public std::enable_shared_from_this<UploadService> {
public:
    std::vector<UploadSettingsModel> uploadItems() const override { return uploadItems_.snapshot(); }
    std::vector<CreatedPacksModel> createdPacks() const override { return createdPacks_.snapshot(); }
    std::vector<OrdersPackModel> ordersPack() const override { return ordersPack_.snapshot(); }
    std::vector<WallpaperModel> wallpaperOrdersInfo() const override { return wallpaperOrdersInfo_.snapshot(); }
    std::vector<std::shared_ptr<EnhanceOrdersImages>> enhanceOrders() const override {
        return enhanceOrders_.snapshot();
    }

    void buildOrdersPack() override;
    void refreshOrdersPack(const Resolve& resolve, const Reject& reject) override;
    void buildUploadItems() override;
    void ensureLoaded() override;
    void buildWallpaperOrders() override;
    void refreshWallpaperOrders(const Resolve& resolve, const Reject& reject) override;
    void buildEnhanceOrders() override;
    void refreshEnhanceOrders(const Resolve& resolve, const Reject& reject) override;

private:
    // Each loads its list from the server as its builder takes it; none when the reply lacks the list.
    static std::optional<std::vector<OrdersPackModel>> loadOrderRows();
    static std::optional<std::vector<UploadSettingsModel>> loadUploadSections();
    static std::optional<std::vector<WallpaperModel>> loadWallpaperImages();
    static std::optional<std::vector<std::shared_ptr<EnhanceOrdersImages>>> loadEnhanceImages();

    SharedList<UploadSettingsModel> uploadItems_;
    SharedList<CreatedPacksModel> createdPacks_;
    SharedList<OrdersPackModel> ordersPack_;
    SharedList<WallpaperModel> wallpaperOrdersInfo_;
    SharedList<std::shared_ptr<EnhanceOrdersImages>> enhanceOrders_;
    // Held while the options load, so that ensureLoaded, called again while they are on their way, waits for them
    // instead of loading (and appending) a second copy.
    std::mutex optionsLoading_;
};
