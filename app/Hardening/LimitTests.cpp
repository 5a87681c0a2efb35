#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Common/Network/ImageToolReplyModels.h"
#include "Common/Network/OrderReplyModels.h"
#include "Common/Network/Providers.h"
#include "Common/Network/tests/StandinTest.h"
#include "Dispatch/MainRunLoop.h"
#include "ImageCache/RemoteImageCache.h"
#include "ImageCache/RemoteImageLoader.h"
#include "TestSupport/ScratchFolder.h"

namespace {

using namespace std::chrono_literals;
using standin::Endpoint;
using standin::Fault;

std::size_t entriesIn(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

// Listing the folder opens a descriptor of its own, which is counted too; every count includes it,
// so comparisons between two counts still hold.
std::size_t openDescriptors() { return entriesIn("/proc/self/fd"); }
std::size_t threads() { return entriesIn("/proc/self/task"); }

// Looks at the direct entries only and throws if a file vanishes between being listed and being
// measured, so call it once the cache's writes have finished.
std::uint64_t sizeOfFiles(const std::filesystem::path& folder) {
    std::uint64_t size = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) size += entry.file_size();
    return size;
}

class LimitsTest : public StandinTest {
protected:
    // Sends `target` through the app's provider; the check tells when its promise has settled, either way.
    template <JSONModel Model>
    std::function<bool()> start(ServerAPI target) {
        // The check shares ownership of the promise, which keeps it alive after this returns and
        // keeps the lambda copyable, as std::function requires.
        auto reply = std::make_shared<Promise<std::shared_ptr<Model>>>(performRequest<Model>(apiProvider(), target));
        return [reply] { return !reply->isPending(); };
    }

    // Ten requests at once, as a screen sends them: replies, error statuses, a body that is no JSON and a dropped
    // connection, so that the paths that end in failure count as well.
    void sendBatch() {
        const std::vector<std::function<bool()>> settled{
            start<GendersResponse>(ServerAPI::gender({"en"})),
            start<CategoriesResponse>(ServerAPI::categories({"men"})),
            start<NewOrderResponse>(ServerAPI::newOrder({"D-1"})),
            start<OrdersInfoResponse>(ServerAPI::ordersInfo({"D-1"})),
            start<OrderInfoResponse>(ServerAPI::loadOrderInfo({"999", "D-1"})),
            start<SearchAIResponse>(ServerAPI::searchAI({"cat"})),
            start<EnhanceOrdersResponse>(ServerAPI::loadEnhanceOrders({"D-1"})),
            start<EnhanceCheckGenerationResponse>(ServerAPI::checkEnhanceOrderInfo({"9999", "D-1"})),
            start<WallpaperOrdersInfoResponse>(ServerAPI::loadWallpapersOrders({"D-1"})),
            start<NewOrderResponse>(ServerAPI::clearOrderPhotos({"7", "D-1"})),
        };
        // A fatal assertion leaves only this function, so a caller that must stop as well has to
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(platform::MainRunLoop::runUntil([&] {
            return std::all_of(settled.begin(), settled.end(), [](const auto& isSettled) { return isSettled(); });
        }, 60s)) << "a request never settled";
    }
};

TEST_F(LimitsTest, openDescriptorsAndThreadsStayFlatOverAThousandRequests) {
    standin.injectFault(Endpoint::text2imgsInfo, Fault::notJson());
    standin.injectFault(Endpoint::uploadImgClear, Fault::dropConnection());
    // The providers, the transfer threads and the connections are made by the first requests and then kept.
    sendBatch();
    const auto descriptorsBefore = openDescriptors();
    const auto threadsBefore = threads();
    const auto started = std::chrono::steady_clock::now();
    // Counting starts at 1 because the batch sent before the baseline is the first: 1 + 99 batches
    // of ten make 1000 requests. Leaking a single descriptor per batch would add 99, far beyond
    // the margin.
    for (int batch = 1; batch < 100; ++batch) ASSERT_NO_FATAL_FAILURE(sendBatch());
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // A connection the server closes is let go a moment later; the counts settle within a small margin.
    constexpr std::size_t margin = 4;
    // The result is kept rather than asserted here, so that the counts are printed even when they
    // never settle. Only growth fails: from 20 descriptors, 24 or fewer passes.
    const bool settled = platform::MainRunLoop::runUntil([&] {
        return openDescriptors() <= descriptorsBefore + margin && threads() <= threadsBefore + margin;
    }, 60s);
    std::cout << "[limits] 1000 requests in " << seconds << " s: descriptors " << descriptorsBefore << " -> "
              << openDescriptors() << ", threads " << threadsBefore << " -> " << threads() << "\n";
    EXPECT_TRUE(settled);
}

TEST_F(LimitsTest, theImageDiskCacheStaysWithinItsSizeOverAThousandImageScroll) {
    constexpr int images = 1000;
    constexpr int visible = 10;  // the cells a scroll brings in at once
    // 262144 bytes, or about 262 for each of the 1000 images, so older entries have to be evicted
    // along the way. It must still hold one whole batch, since the wait below needs all ten images
    // on disk at the same time.
    constexpr std::uint64_t limit = 256 * 1024;
    const test_support::ScratchFolder scratch;
    const auto folder = scratch / "images";
    auto cache = std::make_shared<RemoteImageCache>(folder, RemoteImageCache::defaultMemoryLimit, limit);
    ImageLoadOptions options;
    options.cache = cache;
    const auto urlOf = [&](int index) {
        return *URL::fromString(standin.serverRoot() + "img/scroll-" + std::to_string(index) + "_160x160.jpg");
    };

    std::uint64_t largest = 0;
    for (int first = 0; first < images; first += visible) {
        std::vector<std::shared_ptr<std::optional<ImageLoadResult>>> loads;
        for (int index = first; index < first + visible; ++index) {
            // Shared with the callback, so a result that arrives after a failed assertion has left
            // the test still has somewhere to go.
            auto load = std::make_shared<std::optional<ImageLoadResult>>();
            RemoteImageLoader::shared().retrieveImage(urlOf(index), options,
                                                      [load](const ImageLoadResult& result) { *load = result; });
            loads.push_back(load);
        }
        // Shown, and kept on disk (written in the background after the image is handed over).
        ASSERT_TRUE(platform::MainRunLoop::runUntil([&] {
            // Loads are indexed within the batch: with first at 20, image 23 is loads[3].
            for (int index = first; index < first + visible; ++index) {
                if (!loads[static_cast<std::size_t>(index - first)]->has_value()) return false;
                if (!cache->disk().contains(urlOf(index).absoluteString(), {})) return false;
            }
            return true;
        }, 60s)) << "images " << first << " to " << first + visible - 1 << " were not loaded and kept";
        // The wait only asks for some result; this makes sure that it is an image and not another
        // outcome.
        for (const auto& load : loads) ASSERT_TRUE(std::holds_alternative<RetrievedImage>(**load));
        const auto onDisk = sizeOfFiles(folder);
        largest = std::max(largest, onDisk);
        ASSERT_LE(onDisk, limit) << "after image " << first + visible - 1;
        // The cache's running total has to match the files after evictions as well as after
        // writes; a drift would make it evict too early or too late.
        ASSERT_EQ(cache->disk().totalSize(), onDisk);
    }

    // Without this, a cache that stored next to nothing would pass the limit check. The next check
    // shows that entries were really evicted.
    EXPECT_GT(largest, limit / 2) << "the scroll never filled the cache";
    EXPECT_LT(entriesIn(folder), static_cast<std::size_t>(images));
    // A second cache on the same folder has to arrive at its total from the files already there,
    // as after a restart.
    const ImageDiskCache reopened(folder, limit);
    EXPECT_EQ(reopened.totalSize(), sizeOfFiles(folder));
    std::cout << "[limits] " << images << " images scrolled: at most " << largest << " bytes on disk, limit " << limit
              << ", " << entriesIn(folder) << " files kept\n";
}

}  // namespace
