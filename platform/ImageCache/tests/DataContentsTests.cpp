/*
 * Checks the blocking download of a URL's contents, which has to be called off the main thread.
 * Successful and failed requests run on a helper thread that is joined before the result is read;
 * the timeout test keeps its thread waiting while it moves the manual clock.
 */
#include <atomic>
#include <thread>

#include "ImageCache/DataContentsOfURL.h"
#include "LoadingFixture.h"
#include "LoopbackServer.h"

namespace {

class DataContentsTests : public LoadingFixture {
protected:
    // Runs the download on a thread of its own, as a background queue would.
    std::optional<std::vector<std::uint8_t>> downloadOffMain(const URL& url) {
        std::optional<std::vector<std::uint8_t>> data;
        std::thread([&] { data = dataWithContentsOfURL(url); }).join();
        return data;
    }
};

TEST_F(DataContentsTests, givesTheWholeBodyAndNoneForAnyFailure) {
    const auto data = downloadOffMain(imageURL("pack", 300, 200));
    ASSERT_TRUE(data);
    const auto image = UIImage::fromData(*data);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bitmap().width, 300);

    EXPECT_FALSE(downloadOffMain(server.url("/img/missing"))) << "404";
    EXPECT_FALSE(downloadOffMain(*URL::fromString("http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/a")));
}

TEST_F(DataContentsTests, givesUpAfterAMinuteWithoutProgressOnTheCurrentClock) {
    const SilentListener silent;
    std::atomic<bool> finished = false;
    // Starts with a value, so the final check proves that the call replaced it with none.
    std::optional<std::vector<std::uint8_t>> data = std::vector<std::uint8_t>{1};
    std::thread waiting([&] {
        data = dataWithContentsOfURL(silent.url("/img/held_100x100.jpg"));
        finished = true;
    });
    // The timeout timer must exist before the clock moves, or the advance would not count towards
    // it.
    ASSERT_TRUE(clock->waitForPendingTimers(1, std::chrono::seconds(30)));
    clock->advance(59.5);
    EXPECT_FALSE(platform::MainRunLoop::runUntil([&] { return finished.load(); }, std::chrono::milliseconds(50)));
    // 59.5 and 0.5 make the full 60 seconds; the check between them shows that it does not give up
    // early.
    clock->advance(0.5);
    EXPECT_TRUE(platform::MainRunLoop::runUntil([&] { return finished.load(); }));
    waiting.join();
    EXPECT_FALSE(data);
}

TEST_F(DataContentsTests, stopsWhenCalledOnTheMainThread) {
    EXPECT_DEATH(dataWithContentsOfURL(imageURL("main", 100, 100)), "not the main thread");
}

}  // namespace
