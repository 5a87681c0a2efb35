// Every request is recorded as it arrived: method, host, path, decoded query, headers and multipart parts.
#include "StandinClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace standin::testing {
namespace {

using namespace std::chrono_literals;

using RecordingTest = StandinTest;

TEST_F(RecordingTest, RecordsTheQueryDecodedAndTheTargetAsSent) {
    // The query holds an escaped space and an escaped plus sign: "red%20fox%2Bcub" has to be
    // decoded to "red fox+cub", while target keeps the escapes.
    client.get("/api/v1/search?q=red%20fox%2Bcub&lang=de", "search.localhost");
    const auto requests = standin.requests();
    ASSERT_EQ(requests.size(), 1U);
    const RecordedRequest &search = requests[0];
    EXPECT_EQ(search.endpoint, Endpoint::search);
    EXPECT_EQ(search.method, "GET");
    EXPECT_EQ(search.host, client.hostName("search.localhost"));
    EXPECT_EQ(search.path, "/api/v1/search");
    EXPECT_EQ(search.target, "/api/v1/search?q=red%20fox%2Bcub&lang=de");
    EXPECT_EQ(search.queryValue("q"), "red fox+cub");
    EXPECT_EQ(search.queryValue("lang"), "de");
    // A parameter that was not sent gives nullopt, so it can be told apart from one sent without a
    // value.
    EXPECT_EQ(search.queryValue("absent"), std::nullopt);
    // The client sent this header as "Content-Type", so the lookup has to ignore case.
    EXPECT_EQ(search.headerValues("content-type"), std::vector<std::string>{"application/json"});
    EXPECT_TRUE(search.headerValues("REMOTE_ADDR").empty());  // the server's own notes are not recorded
    EXPECT_TRUE(search.body.empty());
    EXPECT_TRUE(search.parts.empty());
}

TEST_F(RecordingTest, RecordsTheMultipartPartsInOrderBesideTheFixedContentType) {
    const std::string order = createOrder("phone");
    const std::string first = jpegPhoto("first");
    const std::string second = jpegPhoto("second");
    // The extra header does not replace the multipart type that httplib writes. The request goes
    // out with two Content-Type lines, and the parts still have to be read by the boundary in the
    // first.
    auto reply = client.postParts(
        "/step/upload_img/" + order + "?device_id=phone",
        {photoPart("img_0", "user_photo_0.jpeg", first), photoPart("img_1", "user_photo_1.jpeg", second)}, "localhost",
        {{"Content-Type", "application/json"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200) << reply->body;

    const auto uploads = standin.requests(Endpoint::uploadImg);
    ASSERT_EQ(uploads.size(), 1U);
    const RecordedRequest &upload = uploads[0];
    EXPECT_EQ(upload.method, "POST");
    EXPECT_EQ(upload.path, "/step/upload_img/" + order);
    EXPECT_EQ(upload.queryValue("device_id"), "phone");
    // Repeated headers are all kept in the order of arrival, so the multipart type comes first and
    // the added one second.
    const auto contentTypes = upload.headerValues("Content-Type");
    ASSERT_EQ(contentTypes.size(), 2U);
    EXPECT_TRUE(contentTypes[0].starts_with("multipart/form-data; boundary="));
    EXPECT_EQ(contentTypes[1], "application/json");
    ASSERT_EQ(upload.parts.size(), 2U);
    EXPECT_EQ(upload.parts[0].name, "img_0");
    EXPECT_EQ(upload.parts[0].fileName, "user_photo_0.jpeg");
    EXPECT_EQ(upload.parts[0].contentType, "image/jpeg");
    // The recorded bytes have to match the upload exactly, which would reveal a photo cut off at a
    // zero byte or a line break.
    EXPECT_EQ(upload.parts[0].bytes, first);
    EXPECT_EQ(upload.parts[1].name, "img_1");
    EXPECT_EQ(upload.parts[1].bytes, second);
    // The content of a multipart request is found in its parts only and is not repeated as a raw
    // body.
    EXPECT_TRUE(upload.body.empty());
}

TEST_F(RecordingTest, RecordsAPlainBodyAndAnEmptyOne) {
    // StandinClient::post sends an empty body, so a plain httplib client is needed to send one
    // with content.
    httplib::Client raw("127.0.0.1", standin.port());
    raw.Post("/step/order_new?device_id=phone", "{\"x\":1}", "application/json");
    client.post("/step/order_new?device_id=tablet");
    const auto requests = standin.requests(Endpoint::orderNew);
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].body, "{\"x\":1}");
    EXPECT_TRUE(requests[1].body.empty());
}

// A connection that sends a request as written and keeps its own side open, as a client waiting for the answer does.
class OpenSideConnection {
public:
    // If no socket can be opened, the descriptor is -1, connect() fails on it, and send() then
    // reports false.
    explicit OpenSideConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Limits each recv() to 30 seconds, so a server that does not answer fails the test
        // instead of hanging it.
        timeval deadline{30, 0};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &deadline, sizeof deadline);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // Port and address have to be in network byte order, hence htons and htonl.
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~OpenSideConnection() { ::close(socket_); }
    // A copy would close the same descriptor a second time, so copying is ruled out.
    OpenSideConnection(const OpenSideConnection &) = delete;
    OpenSideConnection &operator=(const OpenSideConnection &) = delete;

    bool send(const std::string &bytes) {
        // A partly sent request counts as a failure, as there is no loop to send the rest. The
        // sending side is not shut down afterwards, which is what this class is for.
        return connected_ && ::send(socket_, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
    }
    // The answer's status line and headers.
    std::string answerHead() {
        std::string answer;
        // Reading single bytes stops right after the blank line that ends the headers, without
        // taking any of the body. If the connection ends or times out first, whatever has arrived
        // so far is returned.
        char byte;
        while (answer.find("\r\n\r\n") == std::string::npos && ::recv(socket_, &byte, 1, 0) == 1) answer += byte;
        return answer;
    }

private:
    int socket_;
    // Stays false unless connect() succeeds, so the constructor reports its failure through
    // send().
    bool connected_ = false;
};

// A request that announces its body by neither Content-Length nor chunked coding has none: it is served at once,
// while the client keeps the connection open, rather than once cpp-httplib's five-second read timeout gives up
// waiting for the end of the connection (a bare `curl -X POST` waited that long).
TEST_F(RecordingTest, ARequestThatAnnouncesNoBodyHasNoneAndIsServedAtOnce) {
    // framing is only the label shown when a case fails. The request is sent byte for byte, and
    // the other fields say where it must be recorded, how it is answered and which body is kept.
    struct Case {
        const char *framing;
        const char *request;
        Endpoint endpoint;
        const char *status;
        const char *recordedBody;
    };
    // The plain body is 7 bytes long, which is both the Content-Length and the size of the single
    // chunk. The chunk of size 0 ends the chunked body, whose framing must not show up in the
    // record.
    const Case cases[] = {
        {"neither length nor chunks", "POST /step/order_new?device_id=a HTTP/1.1\r\nHost: localhost\r\n\r\n",
         Endpoint::orderNew, "200", ""},
        {"neither, to no endpoint", "PUT /nowhere HTTP/1.1\r\nHost: localhost\r\n\r\n", Endpoint::unknown, "404",
         ""},
        {"Content-Length",
         "POST /step/order_new?device_id=b HTTP/1.1\r\nHost: localhost\r\nContent-Length: 7\r\n\r\n{\"x\":1}",
         Endpoint::orderNew, "200", "{\"x\":1}"},
        {"chunked",
         "POST /step/order_new?device_id=c HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n\r\n"
         "7\r\n{\"x\":2}\r\n0\r\n\r\n",
         Endpoint::orderNew, "200", "{\"x\":2}"},
    };
    for (const auto &[framing, request, endpoint, status, recordedBody] : cases) {
        SCOPED_TRACE(framing);
        // Three cases share one endpoint. Without clearing, an earlier record would satisfy the
        // wait below, and front() would return the wrong request.
        standin.clearRequests();
        OpenSideConnection connection(standin.port());
        ASSERT_TRUE(connection.send(request));
        // Well inside the library's read timeout, so a server still reading a body it was never sent misses it.
        ASSERT_TRUE(standin.waitForRequests(endpoint, 1, 4s));
        // "HTTP/1.1 200" is 12 characters long, so the comparison leaves out the reason phrase.
        EXPECT_EQ(connection.answerHead().substr(0, 12), std::string("HTTP/1.1 ") + status);
        EXPECT_EQ(standin.requests(endpoint).front().body, recordedBody);
    }
}

TEST_F(RecordingTest, ClearingForgetsEarlierRequests) {
    client.get("/step/site");
    client.get("/nowhere");
    EXPECT_EQ(standin.requests().size(), 2U);
    EXPECT_EQ(standin.requests(Endpoint::unknown).size(), 1U);
    standin.clearRequests();
    EXPECT_TRUE(standin.requests().empty());
    // With a wait of zero this only looks at what is recorded already, so the site request from
    // before the clearing must no longer count.
    EXPECT_FALSE(standin.waitForRequests(Endpoint::site, 1, 0ms));
    client.get("/step/site");
    // The answer has arrived by now, so its request has to be on record without any waiting.
    EXPECT_TRUE(standin.waitForRequests(Endpoint::site, 1, 0ms));
}

}  // namespace
}  // namespace standin::testing
