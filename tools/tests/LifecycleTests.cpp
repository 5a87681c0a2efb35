// Starting, stopping, the server's clock and concurrent requests.
#include "StandinClient.h"

#include <future>
#include <thread>

namespace standin::testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

TEST(StandinLifecycle, ServersRunSideBySideOnFreePortsAndStopTwiceSafely) {
    MakerStandin first;
    MakerStandin second;
    first.start();
    second.start();
    // The port can be read as soon as start() has returned, and everything below builds on it.
    ASSERT_GT(first.port(), 0);
    ASSERT_NE(first.port(), second.port());
    EXPECT_EQ(first.serverRoot(), "http://localhost:" + std::to_string(first.port()) + "/");
    EXPECT_EQ(first.uploadRoot(3), "http://s3.localhost:" + std::to_string(first.port()) + "/step/");
    EXPECT_EQ(first.searchAddress(), "http://localhost:" + std::to_string(first.port()) + "/api/v1/search");

    StandinClient client(first.port());
    EXPECT_EQ(client.get("/step/site")->status, 200);
    // Starting a server that is already running throws, and a second stop() has to be harmless.
    EXPECT_THROW(first.start(), std::runtime_error);
    first.stop();
    first.stop();
    // A Result converts to false only when no answer came at all, so an error status would not
    // pass here.
    EXPECT_FALSE(StandinClient(first.port()).get("/step/site"));
    // Stopping the first server must not touch the second.
    EXPECT_EQ(StandinClient(second.port()).get("/step/site")->status, 200);
}

TEST(StandinLifecycle, AnOccupiedPortIsRefused) {
    MakerStandin first;
    first.start();
    StandinOptions options;
    // Asks for the very port the first server is listening on, so the failure has to come out of
    // start(), not out of the constructor.
    options.port = first.port();
    MakerStandin second(options);
    EXPECT_THROW(second.start(), std::runtime_error);
}

TEST(StandinLifecycle, TheDomainNamesTheUploadHosts) {
    StandinOptions options;
    options.domain = "maker.test";
    MakerStandin standin(options);
    standin.start();
    // The configured domain takes the place of localhost in the numbered host names.
    EXPECT_EQ(standin.uploadRoot(10), "http://s10.maker.test:" + std::to_string(standin.port()) + "/step/");
    StandinClient client(standin.port());
    const std::string order = client.postJson("/step/order_new?device_id=phone", "maker.test")["order_id"];
    const auto photo = photoPart("img_2", "user_photo_2", jpegPhoto("p"));
    const std::string target = "/step/upload_img_one/" + order + "?device_id=phone";
    // The same photo goes to the same path twice and only the host differs. 421 is HTTP's
    // Misdirected Request, and the refused attempt must not stop the second one from being
    // accepted.
    EXPECT_EQ(client.postParts(target, {photo}, "s2.localhost")->status, 421);
    EXPECT_EQ(client.postParts(target, {photo}, "s2.maker.test")->status, 200);
}

TEST(StandinLifecycle, AdvancingTheRealTimeClockMovesOrdersOn) {
    MakerStandin standin;  // real time plus the offset
    standin.start();
    StandinClient client(standin.port());
    const std::string id = client.postJson("/index/text2img_new?prompt=sea&count=1&device_id=phone")["text2img_id"];
    EXPECT_EQ(client.getJson("/index/text2img_info/" + id + "?device_id=phone")["text2img"]["status"], "process");
    // The calls themselves take far less than 90 seconds of real time, so it is this offset that
    // finishes the order.
    standin.advanceTime(90);
    EXPECT_EQ(client.getJson("/index/text2img_info/" + id + "?device_id=phone")["text2img"]["status"], "done");
}

TEST(StandinLifecycle, LatencyHoldsEveryAnswerAndStoppingReleasesIt) {
    MakerStandin standin;
    standin.start();
    // An hour is far beyond the client's ten-second read timeout, so no regular answer can arrive
    // during the test.
    standin.setLatency(3600);
    // The request blocks its caller and therefore runs on its own thread. The port is copied in,
    // so that thread does not touch the server object while it is being stopped.
    auto held =
        std::async(std::launch::async, [port = standin.port()] { return StandinClient(port).get("/step/site"); });
    // Makes sure the request has reached the server before it is stopped. It also shows that a
    // request is recorded while its answer is still being held back.
    ASSERT_TRUE(standin.waitForRequests(Endpoint::site, 1, 30s));
    standin.stop();
    EXPECT_FALSE(held.get());
}

TEST(StandinLifecycle, LogsOneLinePerRequestAndRecordsNothingWhenAskedNotTo) {
    // The mutex and the lines are declared before the server and so are destroyed after it, which
    // keeps the references in the log callback valid for the server's whole life.
    std::mutex mutex;
    std::vector<std::string> lines;
    StandinOptions options;
    options.log = [&](const std::string &line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    };
    options.recordRequests = false;
    MakerStandin standin(options);
    standin.start();
    StandinClient(standin.port()).get("/step/gender_json?lang=en");
    // The lines are read below without the mutex, so the server is stopped first.
    standin.stop();
    ASSERT_EQ(lines.size(), 1U);
    // A line holds the method, the host with its port, the target as it was sent, and the status.
    EXPECT_EQ(lines[0], "GET localhost:" + std::to_string(standin.port()) + "/step/gender_json?lang=en -> 200");
    EXPECT_TRUE(standin.requests().empty());
}

class ConcurrentUploadTest : public StandinTest {};

TEST_F(ConcurrentUploadTest, TenPhotosUploadedAtOnceAllArrive) {
    const std::string order = createOrder("phone");
    std::vector<std::future<int>> uploads;
    for (int n = 1; n <= 10; ++n) {
        // n is copied because the loop goes on changing it. The rest is captured by reference,
        // which works because futures from std::async wait for their tasks before those locals go
        // away.
        uploads.push_back(std::async(std::launch::async, [&, n] {
            const std::string number = std::to_string(n);
            auto reply =
                StandinClient(standin.port())
                    .postParts("/step/upload_img_one/" + order + "?device_id=phone",
                               {photoPart("img_" + number, "user_photo_" + number, jpegPhoto(number, 640, 480))},
                               "s" + number + ".localhost");
            // Stands for a missing reply, so that it fails the comparison with 200 below.
            return reply ? reply->status : -1;
        }));
    }
    // get() waits for each upload, so all ten have been answered before the records are read.
    for (auto &upload : uploads) EXPECT_EQ(upload.get(), 200);
    const auto recorded = standin.requests(Endpoint::uploadImgOne);
    ASSERT_EQ(recorded.size(), 10U);
    // Parallel uploads arrive in no fixed order, so the part names are compared as a set.
    std::set<std::string> names;
    for (const RecordedRequest &request : recorded) names.insert(request.parts.at(0).name);
    EXPECT_EQ(names.size(), 10U);
    EXPECT_EQ(client.postJson("/step/upload_img_finish/" + order + "?device_id=phone")["order_id"], order);
}

}  // namespace
}  // namespace standin::testing
