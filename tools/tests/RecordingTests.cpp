// Every request is recorded as it arrived: method, host, path, decoded query, headers and multipart parts.
#include "StandinClient.h"

namespace standin::testing {
namespace {

using namespace std::chrono_literals;

using RecordingTest = StandinTest;

TEST_F(RecordingTest, RecordsTheQueryDecodedAndTheTargetAsSent) {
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
    EXPECT_EQ(search.queryValue("absent"), std::nullopt);
    EXPECT_EQ(search.headerValues("content-type"), std::vector<std::string>{"application/json"});
    EXPECT_TRUE(search.headerValues("REMOTE_ADDR").empty());  // the server's own notes are not recorded
    EXPECT_TRUE(search.body.empty());
    EXPECT_TRUE(search.parts.empty());
}

TEST_F(RecordingTest, RecordsTheMultipartPartsInOrderBesideTheFixedContentType) {
    const std::string order = createOrder("phone");
    const std::string first = jpegPhoto("first");
    const std::string second = jpegPhoto("second");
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
    const auto contentTypes = upload.headerValues("Content-Type");
    ASSERT_EQ(contentTypes.size(), 2U);
    EXPECT_TRUE(contentTypes[0].starts_with("multipart/form-data; boundary="));
    EXPECT_EQ(contentTypes[1], "application/json");
    ASSERT_EQ(upload.parts.size(), 2U);
    EXPECT_EQ(upload.parts[0].name, "img_0");
    EXPECT_EQ(upload.parts[0].fileName, "user_photo_0.jpeg");
    EXPECT_EQ(upload.parts[0].contentType, "image/jpeg");
    EXPECT_EQ(upload.parts[0].bytes, first);
    EXPECT_EQ(upload.parts[1].name, "img_1");
    EXPECT_EQ(upload.parts[1].bytes, second);
    EXPECT_TRUE(upload.body.empty());
}

TEST_F(RecordingTest, RecordsAPlainBodyAndAnEmptyOne) {
    httplib::Client raw("127.0.0.1", standin.port());
    raw.Post("/step/order_new?device_id=phone", "{\"x\":1}", "application/json");
    client.post("/step/order_new?device_id=tablet");
    const auto requests = standin.requests(Endpoint::orderNew);
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].body, "{\"x\":1}");
    EXPECT_TRUE(requests[1].body.empty());
}

TEST_F(RecordingTest, ClearingForgetsEarlierRequests) {
    client.get("/step/site");
    client.get("/nowhere");
    EXPECT_EQ(standin.requests().size(), 2U);
    EXPECT_EQ(standin.requests(Endpoint::unknown).size(), 1U);
    standin.clearRequests();
    EXPECT_TRUE(standin.requests().empty());
    EXPECT_FALSE(standin.waitForRequests(Endpoint::site, 1, 0ms));
    client.get("/step/site");
    EXPECT_TRUE(standin.waitForRequests(Endpoint::site, 1, 0ms));
}

}  // namespace
}  // namespace standin::testing
