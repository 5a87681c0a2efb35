/*
 * Checks that the codec gives the same results when called from many threads as it does alone. Ten
 * seeded photos are first encoded in sequence for reference; the same photos are then encoded and
 * decoded to thumbnails in blocks on a global queue. Each block stores its results and leaves the
 * dispatch group, whose notification sets the flag that the main run loop waits for. The
 * comparison begins after that flag is set.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "Dispatch/DispatchGroup.h"
#include "Dispatch/DispatchQueue.h"
#include "Dispatch/MainRunLoop.h"
#include "ImageIO/ImageCodec.h"
#include "TestImages.h"

// Photos are encoded on the global queues all at once; each result must be what encoding it alone gives.
TEST(ParallelCoding, encodesAndDecodesManyPhotosAtOnceAsItWouldOneByOne) {
    constexpr int count = 10;
    std::vector<platform::Bitmap> photos;
    std::vector<std::vector<std::uint8_t>> expected;
    for (int i = 0; i < count; ++i) {
        photos.push_back(testimages::photo(120, 90, unsigned(i + 1)));
        expected.push_back(platform::ImageCodec::encodeJPEG(photos.back(), 0.5));
    }

    std::mutex mutex;
    std::vector<std::vector<std::uint8_t>> encoded(count);
    std::vector<std::optional<platform::Bitmap>> thumbnails(count);
    DispatchGroup group;
    for (int i = 0; i < count; ++i) {
        group.enter();
        // `i` is captured by value because the loop goes on changing it while blocks run.
        DispatchQueue::global(QualityOfService::userInitiated).async([&, i, group]() mutable {
            auto jpeg = platform::ImageCodec::encodeJPEG(photos[std::size_t(i)], 0.5);
            auto thumbnail = platform::ImageCodec::decodeDownsampled(jpeg, 30);
            {
                // The codec calls stay outside the lock so that they can overlap; it guards just
                // the two stores.
                std::lock_guard lock(mutex);
                encoded[std::size_t(i)] = std::move(jpeg);
                thumbnails[std::size_t(i)] = std::move(thumbnail);
            }
            group.leave();
        });
    }
    bool finished = false;
    group.notify(DispatchQueue::main(), [&] { finished = true; });
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return finished; }));

    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(encoded[i], expected[i]) << i;
        ASSERT_TRUE(thumbnails[i]) << i;
        EXPECT_EQ(thumbnails[i]->width, 30);
        // 90 * 30 / 120 is 22.5, which rounds up to 23.
        EXPECT_EQ(thumbnails[i]->height, 23);
    }
}
