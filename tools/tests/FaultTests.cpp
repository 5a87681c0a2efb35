// Faults injected per endpoint: what the client gets, and that a faulted request changes nothing.
#include "StandinClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

namespace standin::testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

using FaultTest = StandinTest;

// Covers the faults that still answer. The bodies are compared as exact text, with "errors" before
// "status" because nlohmann::json sorts object keys by default.
TEST_F(FaultTest, AnsweringFaultsReplaceTheReply) {
    const struct {
        Fault fault;
        int status;
        std::string body;
    } cases[] = {
        {Fault::status(503), 503, R"({"errors":["Injected status 503"],"status":"error"})"},
        {Fault::status(299), 299, R"({"errors":["Injected status 299"],"status":"error"})"},
        {Fault::emptyBody(), 200, ""},
        {Fault::notJson(), 200, "<html><body>Bad gateway</body></html>"},
        {Fault::jsonArray(), 200, R"([{"status":"ok"}])"},
        {Fault::reply(R"({"errors":["one","two"]})"), 200, R"({"errors":["one","two"]})"},
    };
    for (const auto &[fault, status, body] : cases) {
        // The previous fault is not removed first, so each injection must take the place of the
        // one before it.
        standin.injectFault(Endpoint::orderNew, fault);
        auto reply = client.post("/step/order_new?device_id=phone");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, status);
        EXPECT_EQ(reply->body, body);
    }
    // No order came into being although six were asked for, while the request log still holds all
    // six.
    EXPECT_EQ(client.getJson("/step/orders_info/?device_id=phone")["orders"], json::array());
    EXPECT_EQ(standin.requests(Endpoint::orderNew).size(), std::size(cases));
}

TEST_F(FaultTest, AFaultStaysUntilRemovedAndTouchesOnlyItsEndpoint) {
    standin.injectFault(Endpoint::genderJson, Fault::status(500));
    // Without times() the fault does not wear off, however often the endpoint is asked.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(client.get("/step/gender_json?lang=en")->status, 500);
    EXPECT_EQ(client.get("/step/categories_json?gender=men&lang=en")->status, 200);
    standin.removeFault(Endpoint::genderJson);
    EXPECT_EQ(client.get("/step/gender_json?lang=en")->status, 200);

    // Two endpoints are faulted at once, so clearing only one of them would fail one of the checks
    // below.
    standin.injectFault(Endpoint::genderJson, Fault::status(500));
    standin.injectFault(Endpoint::site, Fault::emptyBody());
    standin.removeAllFaults();
    EXPECT_EQ(client.get("/step/gender_json?lang=en")->status, 200);
    EXPECT_FALSE(client.get("/step/site")->body.empty());
}

// After the second use the fault is spent and the third request gets the normal reply, with no
// call to remove it.
TEST_F(FaultTest, ALimitedFaultAppliesToTheNextRequestsOnly) {
    standin.injectFault(Endpoint::subscriptionInfo, Fault::status(502).times(2));
    EXPECT_EQ(client.get("/step/subscription_info")->status, 502);
    EXPECT_EQ(client.get("/step/subscription_info")->status, 502);
    EXPECT_EQ(client.get("/step/subscription_info")->status, 200);
}

TEST_F(FaultTest, ADroppedConnectionGetsNoReply) {
    const std::string order = createOrder("phone");
    standin.injectFault(Endpoint::uploadImgOne, Fault::dropConnection().times(1));
    auto dropped = client.postParts("/step/upload_img_one/" + order + "?device_id=phone",
                                    {photoPart("img_1", "user_photo_1", jpegPhoto("x"))}, "s1.localhost");
    // The result is empty when no response arrived at all, which differs from a response with an
    // error status.
    EXPECT_FALSE(dropped);
    // The request was received and recorded before the connection was dropped, but its photo was
    // not added: the order is still "new".
    EXPECT_EQ(standin.requests(Endpoint::uploadImgOne).size(), 1U);
    EXPECT_EQ(client.getJson("/step/order_info/" + order + "?device_id=phone")["order"]["status"], "new");
}

TEST_F(FaultTest, AHeldRequestIsClosedUnansweredWhenTheServerStops) {
    standin.injectFault(Endpoint::upscaleGetInfo, Fault::noAnswer());
    // The held call blocks until the server stops, so it runs on its own thread with its own
    // client. The port is copied because the thread must not depend on the fixture.
    auto held = std::async(std::launch::async, [port = standin.port()] {
        return StandinClient(port).get("/upscale/get_info/9001?device_id=phone");
    });
    // Without this wait the server could stop before the request reaches it, and the test would
    // pass without anything being held.
    ASSERT_TRUE(standin.waitForRequests(Endpoint::upscaleGetInfo, 1, 30s));
    // Other requests go on while one is held.
    EXPECT_EQ(client.get("/step/site")->status, 200);
    standin.stop();
    // Waits for the thread to finish, so this also shows that stopping released the held request.
    EXPECT_FALSE(held.get());
}

TEST_F(FaultTest, AHeldRequestIsKnownByItsClientPortUntilTheClientGivesUp) {
    standin.injectFault(Endpoint::upscaleGetInfo, Fault::noAnswer());
    // The server takes up and gives up requests on its own threads, so the list is polled for up
    // to 10 seconds. It must equal the expected ports exactly, not just contain them.
    const auto heldPortsBecome = [&](const std::vector<int> &ports) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (standin.heldRequestPorts() != ports && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
        }
        return standin.heldRequestPorts() == ports;
    };
    EXPECT_TRUE(standin.heldRequestPorts().empty());

    // A plain socket is used because the test needs to know its own port and to close the
    // connection at a chosen moment.
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(connection, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(standin.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    // The system chose the local port during connect, so it can be asked for only now. It comes in
    // network byte order, hence ntohs below.
    sockaddr_in local{};
    socklen_t localLength = sizeof local;
    ASSERT_EQ(getsockname(connection, reinterpret_cast<sockaddr *>(&local), &localLength), 0);
    // The empty line at the end completes the request; without it the server would go on waiting
    // for headers.
    const std::string request = "GET /upscale/get_info/9001?device_id=phone HTTP/1.1\r\nHost: " +
                                client.hostName("localhost") + "\r\n\r\n";
    ASSERT_EQ(send(connection, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
    EXPECT_TRUE(heldPortsBecome({ntohs(local.sin_port)}));

    close(connection);  // the client gives up waiting
    // An empty list shows that the server noticed the closed connection by itself, while the fault
    // is still in place and the server still running.
    EXPECT_TRUE(heldPortsBecome({}));
}

// Unlike the faults that replace the reply, a delay lets the request take effect: the order exists
// afterwards.
TEST_F(FaultTest, ADelayedRequestIsAnsweredNormally) {
    standin.injectFault(Endpoint::orderNew, Fault::delay(0.05));
    const json reply = client.postJson("/step/order_new?device_id=phone");
    EXPECT_EQ(reply["status"], "ok");
    EXPECT_EQ(client.getJson("/step/orders_info/?device_id=phone")["orders"].size(), 1U);
}

TEST_F(FaultTest, ADelayedRequestIsDroppedWhenTheServerStopsFirst) {
    // An hour is far longer than the test may take, so only the stop can end this wait.
    standin.injectFault(Endpoint::orderNew, Fault::delay(3600));
    auto delayed = std::async(std::launch::async, [port = standin.port()] {
        return StandinClient(port).post("/step/order_new?device_id=phone");
    });
    ASSERT_TRUE(standin.waitForRequests(Endpoint::orderNew, 1, 30s));
    standin.stop();
    // The stop must not cut the delay short and answer early; the client gets no response.
    EXPECT_FALSE(delayed.get());
}

}  // namespace
}  // namespace standin::testing
