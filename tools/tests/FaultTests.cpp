// Faults injected per endpoint: what the client gets, and that a faulted request changes nothing.
#include "StandinClient.h"

#include "standin/PaddedJson.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <future>
#include <thread>

namespace standin::testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

using FaultTest = StandinTest;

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
        standin.injectFault(Endpoint::orderNew, fault);
        auto reply = client.post("/step/order_new?device_id=phone");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, status);
        EXPECT_EQ(reply->body, body);
    }
    EXPECT_EQ(client.getJson("/step/orders_info/?device_id=phone")["orders"], json::array());
    EXPECT_EQ(standin.requests(Endpoint::orderNew).size(), std::size(cases));
}

TEST_F(FaultTest, AnotherShapeKeepsTheKeysOfTheRepliesWithValuesOfWrongTypes) {
    standin.injectFault(Endpoint::ordersInfo, Fault::otherShape());
    const json reply = client.getJson("/step/orders_info/?device_id=phone");
    ASSERT_TRUE(reply.is_object());
    for (const char *key : {"status", "order_id", "order", "orders", "genders", "categories", "upscale_id", "list"}) {
        EXPECT_TRUE(reply.contains(key)) << key;
    }
    EXPECT_TRUE(reply["status"].is_number());
    EXPECT_TRUE(reply["orders"].is_object());
    EXPECT_TRUE(reply["order_id"].is_array());
}

TEST_F(FaultTest, AHugeBodyIsOneJsonObjectOfTheAskedSize) {
    constexpr std::size_t bytes = 3'000'017;
    standin.injectFault(Endpoint::genderJson, Fault::hugeBody(bytes));
    const auto reply = client.get("/step/gender_json?lang=en");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    ASSERT_EQ(reply->body.size(), bytes);
    EXPECT_EQ(json::parse(reply->body)["padding"].get<std::string>().size(), bytes - 14);
    EXPECT_EQ(standin.hugeBodiesSentWhole(), 1);
}

TEST(PaddedJsonTest, ItsPiecesJoinIntoTheWholeObject) {
    for (const std::size_t bytes : {0ul, 14ul, 15ul, 100ul}) {
        const PaddedJson body(bytes);
        const std::string whole = body.piece(0, body.size());
        EXPECT_EQ(whole.size(), std::max<std::size_t>(bytes, 14));
        EXPECT_EQ(json::parse(whole)["padding"], std::string(whole.size() - 14, 'x'));
        for (const std::size_t length : {1ul, 3ul, 13ul, 64ul}) {
            std::string joined;
            for (std::size_t offset = 0; offset < body.size(); offset += length) joined += body.piece(offset, length);
            EXPECT_EQ(joined, whole) << bytes << " in pieces of " << length;
        }
        EXPECT_EQ(body.piece(body.size(), 10), "");
    }
}

// A raw connection to the stand-in, to see what arrives before a reset.
class RawConnection {
public:
    explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connectError_ = connect(socket_, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ? 0 : errno;
    }
    ~RawConnection() { close(socket_); }
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    int connectError() const { return connectError_; }
    void send(const std::string &text) const { ASSERT_EQ(::send(socket_, text.data(), text.size(), 0), ssize_t(text.size())); }
    // Everything that arrives until the peer ends the connection, and how it ended (0: orderly, else the errno).
    std::pair<std::string, int> receiveAll() const {
        std::string received;
        char buffer[4096];
        while (true) {
            const ssize_t count = recv(socket_, buffer, sizeof buffer, 0);
            if (count > 0) received.append(buffer, static_cast<std::size_t>(count));
            if (count == 0) return {received, 0};
            if (count < 0) return {received, errno};
        }
    }

private:
    int socket_;
    int connectError_ = 0;
};

TEST_F(FaultTest, AResetMidBodyAnnouncesAWholeBodySendsHalfAndResets) {
    standin.injectFault(Endpoint::orderNew, Fault::resetMidBody());
    const RawConnection connection(standin.port());
    ASSERT_EQ(connection.connectError(), 0);
    connection.send("POST /step/order_new?device_id=phone HTTP/1.1\r\nHost: " + client.hostName("localhost") +
                    "\r\nContent-Length: 0\r\n\r\n");
    const auto [received, ending] = connection.receiveAll();
    EXPECT_EQ(ending, ECONNRESET);
    const auto headersEnd = received.find("\r\n\r\n");
    ASSERT_NE(headersEnd, std::string::npos) << received;
    EXPECT_NE(received.find("Content-Length: 16384"), std::string::npos) << received.substr(0, headersEnd);
    EXPECT_EQ(received.size() - headersEnd - 4, 8192u);
    EXPECT_EQ(client.getJson("/step/orders_info/?device_id=phone")["orders"], json::array());
}

TEST_F(FaultTest, ARefusingServerRefusesEveryConnectionAndKeepsItsRecord) {
    client.post("/step/order_new?device_id=phone");
    const int port = standin.port();
    standin.refuseConnections();
    EXPECT_EQ(standin.port(), port);
    EXPECT_EQ(RawConnection(port).connectError(), ECONNREFUSED);
    EXPECT_FALSE(client.get("/step/site"));
    EXPECT_EQ(standin.requests(Endpoint::orderNew).size(), 1u);
    standin.refuseConnections();  // once is enough; again changes nothing
    standin.stop();
    EXPECT_EQ(RawConnection(port).connectError(), ECONNREFUSED);
}

TEST_F(FaultTest, AFaultStaysUntilRemovedAndTouchesOnlyItsEndpoint) {
    standin.injectFault(Endpoint::genderJson, Fault::status(500));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(client.get("/step/gender_json?lang=en")->status, 500);
    EXPECT_EQ(client.get("/step/categories_json?gender=men&lang=en")->status, 200);
    standin.removeFault(Endpoint::genderJson);
    EXPECT_EQ(client.get("/step/gender_json?lang=en")->status, 200);

    standin.injectFault(Endpoint::genderJson, Fault::status(500));
    standin.injectFault(Endpoint::site, Fault::emptyBody());
    standin.removeAllFaults();
    EXPECT_EQ(client.get("/step/gender_json?lang=en")->status, 200);
    EXPECT_FALSE(client.get("/step/site")->body.empty());
}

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
    EXPECT_FALSE(dropped);
    EXPECT_EQ(standin.requests(Endpoint::uploadImgOne).size(), 1U);
    EXPECT_EQ(client.getJson("/step/order_info/" + order + "?device_id=phone")["order"]["status"], "new");
}

TEST_F(FaultTest, AHeldRequestIsClosedUnansweredWhenTheServerStops) {
    standin.injectFault(Endpoint::upscaleGetInfo, Fault::noAnswer());
    auto held = std::async(std::launch::async, [port = standin.port()] {
        return StandinClient(port).get("/upscale/get_info/9001?device_id=phone");
    });
    ASSERT_TRUE(standin.waitForRequests(Endpoint::upscaleGetInfo, 1, 30s));
    // Other requests go on while one is held.
    EXPECT_EQ(client.get("/step/site")->status, 200);
    standin.stop();
    EXPECT_FALSE(held.get());
}

TEST_F(FaultTest, AHeldRequestIsKnownByItsClientPortUntilTheClientGivesUp) {
    standin.injectFault(Endpoint::upscaleGetInfo, Fault::noAnswer());
    const auto heldPortsBecome = [&](const std::vector<int> &ports) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (standin.heldRequestPorts() != ports && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
        }
        return standin.heldRequestPorts() == ports;
    };
    EXPECT_TRUE(standin.heldRequestPorts().empty());

    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(connection, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(standin.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    sockaddr_in local{};
    socklen_t localLength = sizeof local;
    ASSERT_EQ(getsockname(connection, reinterpret_cast<sockaddr *>(&local), &localLength), 0);
    const std::string request = "GET /upscale/get_info/9001?device_id=phone HTTP/1.1\r\nHost: " +
                                client.hostName("localhost") + "\r\n\r\n";
    ASSERT_EQ(send(connection, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
    EXPECT_TRUE(heldPortsBecome({ntohs(local.sin_port)}));

    close(connection);  // the client gives up waiting
    EXPECT_TRUE(heldPortsBecome({}));
}

TEST_F(FaultTest, ADelayedRequestIsAnsweredNormally) {
    standin.injectFault(Endpoint::orderNew, Fault::delay(0.05));
    const json reply = client.postJson("/step/order_new?device_id=phone");
    EXPECT_EQ(reply["status"], "ok");
    EXPECT_EQ(client.getJson("/step/orders_info/?device_id=phone")["orders"].size(), 1U);
}

TEST_F(FaultTest, ADelayedRequestIsDroppedWhenTheServerStopsFirst) {
    standin.injectFault(Endpoint::orderNew, Fault::delay(3600));
    auto delayed = std::async(std::launch::async, [port = standin.port()] {
        return StandinClient(port).post("/step/order_new?device_id=phone");
    });
    ASSERT_TRUE(standin.waitForRequests(Endpoint::orderNew, 1, 30s));
    standin.stop();
    EXPECT_FALSE(delayed.get());
}

}  // namespace
}  // namespace standin::testing
