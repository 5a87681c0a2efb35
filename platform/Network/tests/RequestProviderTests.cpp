#include <algorithm>
#include <condition_variable>
#include <random>

#include "BodyText.h"
#include "LoopbackServer.h"
#include "WireTest.h"

namespace {

std::vector<std::uint8_t> randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(count);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
}

}  // namespace

class RequestProviderTests : public WireTest {
protected:
    LoopbackServer server;
};

TEST_F(RequestProviderTests, aGetGoesOutWithItsQueryAndHeadersAndItsResponseComesBackOnTheMainQueue) {
    const TestTarget target(server.url("/"), "step/orders_info/", HTTPMethod::get,
                            RequestTask::methodDependentParameters({{"device_id", "A B"}, {"lang", "en"}}));
    const auto response = responseOf(send(target));

    const auto received = server.received();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/step/orders_info/?device_id=A%20B&lang=en");
    EXPECT_EQ(received[0].header("Content-Type"), "application/json");
    EXPECT_TRUE(received[0].body.empty());

    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(text(response.body), R"({"ok":true})");
    EXPECT_EQ(response.headers.value("content-type"), "application/json");
    EXPECT_EQ(response.request->url, server.url("/step/orders_info/?device_id=A%20B&lang=en"));
    EXPECT_EQ(response.url, response.request->url);
}

TEST_F(RequestProviderTests, aPostWithQueryParametersHasAnEmptyBody) {
    const TestTarget target(server.url("/"), "step/order_new", HTTPMethod::post,
                            RequestTask::queryParameters({{"device_id", "D-1"}}));
    EXPECT_EQ(responseOf(send(target)).statusCode, 200);
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/step/order_new?device_id=D-1");
    EXPECT_EQ(received[0].header("Content-Length"), "0");
    EXPECT_EQ(received[0].header("Content-Type"), "application/json");
    EXPECT_TRUE(received[0].body.empty());
}

TEST_F(RequestProviderTests, everyMultipartPartArrivesIntact) {
    // Binary content that holds line breaks and boundary-like dashes, and a megabyte photo.
    std::vector<std::uint8_t> tricky = {'\r', '\n', '-', '-', '\r', '\n', 0, 255};
    for (int value = 0; value < 256; ++value) tricky.push_back(static_cast<std::uint8_t>(value));
    const std::vector<MultipartFormPart> parts = {
        {randomBytes(1 << 20, 1), "img_0", "user_photo_0.jpeg", "image/jpeg"},
        {tricky, "img_1", "user_photo_1.jpeg", "image/jpeg"},
        {randomBytes(1000, 2), "img_2", "user_photo_2", "image/jpeg"},
    };
    TestTarget target(server.url("/step/"), "upload_img_one/77", HTTPMethod::post,
                      RequestTask::multipartUpload(parts, {{"device_id", "D"}}));
    target.fields.set("X-Trace", "7");
    EXPECT_EQ(responseOf(send(target)).statusCode, 200);

    const auto received = server.received();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].target, "/step/upload_img_one/77?device_id=D");
    EXPECT_TRUE(received[0].header("Content-Type").starts_with("multipart/form-data; boundary="));
    EXPECT_EQ(received[0].headers.count("Content-Type"), 1U);
    EXPECT_EQ(received[0].header("X-Trace"), "7");
    ASSERT_EQ(received[0].parts.size(), parts.size());
    for (const auto& part : parts) {
        const auto found = received[0].parts.find(part.name);
        ASSERT_NE(found, received[0].parts.end()) << part.name;
        EXPECT_EQ(found->second.filename, *part.fileName);
        EXPECT_EQ(found->second.content_type, "image/jpeg");
        EXPECT_TRUE(found->second.content == text(part.data)) << part.name;
    }
}

TEST_F(RequestProviderTests, requestsRunInParallel) {
    // Each request is held at the server until all of them have arrived: only parallel requests all get a 200.
    constexpr std::size_t count = 6;
    std::mutex mutex;
    std::condition_variable arrived;
    std::size_t waiting = 0;
    server.respondWith([&](const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++waiting;
        arrived.notify_all();
        const bool all = arrived.wait_for(lock, std::chrono::seconds(30), [&] { return waiting >= count; });
        response.status = all ? 200 : 503;
    });
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (std::size_t index = 0; index < count; ++index) {
        outcomes.push_back(start(TestTarget(server.url("/"), "item/" + std::to_string(index))));
    }
    ASSERT_TRUE(platform::MainRunLoop::runUntil(
        [&] { return std::ranges::all_of(outcomes, [](const auto& outcome) { return outcome->done(); }); },
        std::chrono::seconds(20)));
    for (const auto& outcome : outcomes) {
        EXPECT_TRUE(outcome->onMainThread);
        EXPECT_EQ(responseOf(*outcome->result).statusCode, 200);
    }
}

TEST_F(RequestProviderTests, anyStatusIsAResponseAndRedirectionsAreFollowed) {
    server.respondWith([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/old") return response.set_redirect("/new");
        response.status = 404;
        response.set_header("X-Reply", "gone");
        response.set_content("missing", "text/plain");
    });
    const auto response = responseOf(send(TestTarget(server.url("/"), "old")));
    EXPECT_EQ(response.statusCode, 404);
    EXPECT_EQ(response.headers.value("X-Reply"), "gone");
    EXPECT_EQ(text(response.body), "missing");
    EXPECT_EQ(response.request->url, server.url("/old"));
    EXPECT_EQ(response.url, server.url("/new"));
}

TEST_F(RequestProviderTests, aPlainURLRequestGoesThroughTheSharedSession) {
    URLRequest request(server.url("/step/site"), URLRequest::CachePolicy::useProtocolCachePolicy, 60);
    std::optional<TransportResult> result;
    std::mutex mutex;
    URLSession::shared()->dataTask(request, [&](TransportResult arrived) {
        std::lock_guard lock(mutex);
        result = std::move(arrived);
    })->resume();
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] {
        std::lock_guard lock(mutex);
        return result.has_value();
    }));
    EXPECT_EQ(responseOf(*result).statusCode, 200);
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/step/site");
    EXPECT_EQ(received[0].header("Content-Type"), "");
}
