/*
 * Runs refreshes and builds of one shared UploadService in background promises while the main
 * thread keeps reading its lists. Each of twelve rounds first sets new canned replies, then starts
 * four refreshes and one chain of loads, and reads until all of them have settled. The replies
 * differ from round to round, so the writers have changes to make while the reader walks the
 * lists. The final checks rest on the reply of the last round.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CannedServer.h"
#include "Common/Network/tests/WireTestSupport.h"
#include "Common/Services/UploadService.h"
#include "TestSupport/ManualClockScope.h"

namespace {

// Two versions of each list, so that every refresh changes what the service holds.
std::string ordersReply(int round) {
    std::string orders;
    for (int index = 0; index < 40; ++index) {
        if (!orders.empty()) orders += ",";
        // The finished orders shift with the round: indexes 0, 3, 6 and so on in round 0, but 2,
        // 5, 8 and so on in round 1.
        const bool finished = (index + round) % 3 == 0;
        orders += R"({"order_id": )" + std::to_string(index) + R"(, "status": "process", "left_text": ")" +
                  std::to_string((index * round) % 7) + "\"" +
                  (finished ? R"(, "results": {"1": {"imgs": [{"url": "u"}]}})" : "") + "}";
    }
    return R"({"orders": [)" + orders + "]}";
}

// An even round lists i0 to i39, an odd one only the 20 odd indexes from i1 to i39. The size holds
// the round number, so an address that stays still comes with a new size.
std::string imagesReply(const std::string& listKey, int round) {
    std::string images;
    for (int index = round % 2; index < 40; index += 1 + round % 2) {
        if (!images.empty()) images += ",";
        images += R"({"url": "i)" + std::to_string(index) + R"(", "size": ")" + std::to_string(round) + "\"}";
    }
    return "{\"" + listKey + R"(": [{"results": {"imgs": [)" + images + "]}}]}";
}

// What a screen does with a list it shows.
std::size_t readEverything(const UploadService& service) {
    std::size_t seen = 0;
    for (const auto& row : service.ordersPack()) {
        seen += row.title.size() + row.order_id.size() + row.items.size();
        if (row.orderInfo) seen += row.orderInfo->status.value_or("").size();
    }
    for (const auto& wallpaper : service.wallpaperOrdersInfo()) seen += wallpaper.url.size() + wallpaper.size.size();
    for (const auto& image : service.enhanceOrders()) {
        seen += image->url.value_or("").size();
        // The reader writes as well: it marks the image through the pointer that the service's
        // list holds.
        if (!image->isDownloaded) image->isDownloaded = true;
    }
    for (const auto& section : service.uploadItems()) seen += section.items.size();
    return seen;
}

}  // namespace

TEST(UploadServiceConcurrency, backgroundLoadsAndRefreshesHandTheirListsSafelyToMainThreadReaders) {
    CannedServer server;
    const LoopbackSettings settings(server.host());
    const test_support::ManualClockScope clock;
    const auto service = std::make_shared<UploadService>();
    server.reply("/step/gender_json", R"({"genders": [{"gender_id": "men"}]})");
    server.reply("/step/categories_json", R"({"categories": [{"category_id": "1"}]})");

    std::size_t seen = 0;
    for (int round = 0; round < 12; ++round) {
        // The replies must be in place before the promises below start, as their requests may go
        // out at once.
        server.reply("/step/orders_info/", ordersReply(round));
        server.reply("/index/text2imgs_info/", imagesReply("text2imgs", round));
        server.reply("/upscale/get_list", imagesReply("list", round));
        using Refresher = void (UploadService::*)(const UploadServiceType::Resolve&, const UploadServiceType::Reject&);
        const auto refresher = [service](Refresher refresh) {
            return Promise<bool>([service, refresh](auto resolve, auto reject) {
                ((*service).*refresh)(resolve, reject);
            });
        };
        // Two refreshes of the orders compete for the same list, next to the build that the loads
        // run.
        const std::vector<Promise<bool>> refreshes = {refresher(&UploadService::refreshOrdersPack),
                                                      refresher(&UploadService::refreshOrdersPack),
                                                      refresher(&UploadService::refreshWallpaperOrders),
                                                      refresher(&UploadService::refreshEnhanceOrders)};
        const Promise<void> loads([service](auto resolve, auto) {
            service->buildOrdersPack();
            service->buildEnhanceOrders();
            // Only a service without options loads them, so repeating this call each round still
            // leaves three sections at the end.
            service->ensureLoaded();
            resolve();
        });
        // Reading inside the condition makes the main thread go over the lists each time the
        // condition is checked, while the writers are still at work.
        ASSERT_TRUE(platform::MainRunLoop::runUntil([&] {
            seen += readEverything(*service);
            return !loads.isPending() && std::none_of(refreshes.begin(), refreshes.end(),
                                                      [](const auto& refresh) { return refresh.isPending(); });
        }));
        // The message is evaluated only when the check fails, so the error is dereferenced only if
        // there is one.
        EXPECT_FALSE(loads.error()) << loads.error()->description();
        for (const auto& refresh : refreshes) EXPECT_FALSE(refresh.error()) << refresh.error()->description();
    }
    EXPECT_GT(seen, 0U);
    EXPECT_EQ(service->uploadItems().size(), 3U);
    // The last round's reply, however the writers interleaved.
    std::vector<std::string> urls;
    for (const auto& image : service->enhanceOrders()) urls.push_back(*image->url);
    // The last round is 11, an odd one, so its reply starts at i1 and has 20 images.
    EXPECT_EQ(urls.front(), "i1");
    EXPECT_EQ(urls.size(), 20U);
}
