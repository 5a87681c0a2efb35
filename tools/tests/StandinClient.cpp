#include "StandinClient.h"

#include "standin/ImageFactory.h"

namespace standin::testing {

StandinClient::StandinClient(int port) : port_(port), client_("127.0.0.1", port) {
    // Both limits are in seconds, so a server that does not answer ends in an empty Result instead
    // of a hanging test.
    client_.set_connection_timeout(5);
    client_.set_read_timeout(10);
}

// Naming the Host header here keeps httplib from adding its own, so "s3.localhost" can be
// addressed without any name lookup.
httplib::Headers StandinClient::headersFor(const std::string &host) const { return {{"Host", hostName(host)}}; }

httplib::Result StandinClient::get(const std::string &target, const std::string &host) {
    auto headers = headersFor(host);
    // A GET has no body, yet it carries this type as well; the recording test looks for it.
    headers.emplace("Content-Type", "application/json");
    return client_.Get(target, headers);
}

httplib::Result StandinClient::post(const std::string &target, const std::string &host) {
    return client_.Post(target, headersFor(host), "", "application/json");
}

httplib::Result StandinClient::postParts(const std::string &target, const httplib::MultipartFormDataItems &parts,
                                         const std::string &host, httplib::Headers extraHeaders) {
    httplib::Headers headers = headersFor(host);
    // httplib's headers are a multimap, so an extra header is added beside one of the same name
    // and does not overwrite it.
    headers.insert(extraHeaders.begin(), extraHeaders.end());
    return client_.Post(target, headers, parts);
}

nlohmann::json jsonOf(const httplib::Result &result) {
    if (!result) {
        ADD_FAILURE() << "no reply: " << httplib::to_string(result.error());
        // Returns a null JSON value, so the caller goes on with the failure already reported.
        return {};
    }
    EXPECT_EQ(result->status, 200) << result->body;
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
    // With exceptions turned off, a body that is not JSON gives a discarded value instead of
    // throwing.
    return nlohmann::json::parse(result->body, nullptr, false);
}

nlohmann::json StandinClient::getJson(const std::string &target, const std::string &host) {
    return jsonOf(get(target, host));
}

nlohmann::json StandinClient::postJson(const std::string &target, const std::string &host) {
    return jsonOf(post(target, host));
}

std::string jpegPhoto(const std::string &seed, int width, int height) {
    return drawPicture(seed, width, height, ImageFormat::jpeg).bytes;
}

httplib::MultipartFormData photoPart(const std::string &name, const std::string &fileName, const std::string &bytes) {
    // The fields are name, content, file name and content type, in httplib's order. The type is
    // image/jpeg whatever the bytes are.
    return {name, bytes, fileName, "image/jpeg"};
}

// Static because it supplies the constructor's default argument, when there is no fixture object
// yet.
StandinOptions StandinTest::manualClockOptions() {
    StandinOptions options;
    options.clock = ClockMode::manual;
    return options;
}

namespace {
// Lets the server be started inside the initializer list, before its port is read.
MakerStandin &started(MakerStandin &standin) {
    standin.start();
    return standin;
}
}  // namespace

// Members are built in the order of their declaration, so standin has to stay declared before
// client.
StandinTest::StandinTest(StandinOptions options) : standin(std::move(options)), client(started(standin).port()) {}

std::string StandinTest::createOrder(const std::string &device) {
    return client.postJson("/step/order_new?device_id=" + device)["order_id"].get<std::string>();
}

void StandinTest::uploadPhotos(const std::string &order, const std::string &device, int count) {
    for (int n = 1; n <= count; ++n) {
        const std::string number = std::to_string(n);
        // The number has to agree throughout: photo 3 is sent as img_3 to s3.localhost.
        auto reply = client.postParts("/step/upload_img_one/" + order + "?device_id=" + device,
                                      {photoPart("img_" + number, "user_photo_" + number, jpegPhoto(order + number))},
                                      "s" + number + ".localhost");
        // A fatal assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->status, 200) << reply->body;
    }
}

std::string StandinTest::submittedOrder(const std::string &device, const std::string &styles) {
    const std::string order = createOrder(device);
    uploadPhotos(order, device, 5);
    // The upload is finished before the styles are chosen, and both calls name the device that
    // created the order.
    client.postJson("/step/upload_img_finish/" + order + "?device_id=" + device);
    auto reply = client.postJson("/step/order_select/" + order + "?device_id=" + device +
                                 "&gender=men&categories_list=" + styles);
    // postJson has already checked the HTTP status; this looks at the status field inside the
    // reply.
    EXPECT_EQ(reply["status"], "ok") << reply.dump();
    return order;
}

}  // namespace standin::testing
