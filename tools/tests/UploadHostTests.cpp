// Single photos are taken only on the numbered upload hosts s1 to s10 of the server's domain.
#include "StandinClient.h"

#include "standin/UploadHost.h"

namespace standin::testing {
namespace {

// The table fixes the accepted form: s, a number from 1 to 10 without leading zero, then the
// domain, in any letter case and with an optional port. So S7.LocalHost:1 gives 7, while
// s01.localhost gives nothing.
TEST(UploadHostNumber, IsTheNumberOfAnUploadHostOfTheDomain) {
    const struct {
        std::string host;
        std::optional<int> number;
    } cases[] = {
        {"s1.localhost:8080", 1},
        {"s10.localhost", 10},
        {"S7.LocalHost:1", 7},
        {"s0.localhost", std::nullopt},
        {"s11.localhost", std::nullopt},
        {"s01.localhost", std::nullopt},
        {"localhost:8080", std::nullopt},
        {"s1.example.com", std::nullopt},
        {"s1.localhost.evil", std::nullopt},
        {"x1.localhost", std::nullopt},
        {"s.localhost", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[host, number] : cases) EXPECT_EQ(uploadHostNumber(host, "localhost"), number) << host;
    // A domain that itself contains a dot must match as a whole, and the port is ignored, leaving
    // 3.
    EXPECT_EQ(uploadHostNumber("s3.maker.test:443", "maker.test"), 3);
}

using UploadHostTest = StandinTest;

TEST_F(UploadHostTest, RefusesSinglePhotosOnAnyOtherHost) {
    const std::string order = createOrder("phone");
    const std::string target = "/step/upload_img_one/" + order + "?device_id=phone";
    // The last entry has a valid number but a foreign domain, so a check of the number alone would
    // fail here.
    for (const std::string host : {"localhost", "127.0.0.1", "s0.localhost", "s11.localhost", "s1.elsewhere"}) {
        auto reply = client.postParts(target, {photoPart("img_1", "user_photo_1", jpegPhoto("p"))}, host);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 421) << host;
    }
    // A refused upload must leave no trace: after five 421 replies the order is still new.
    EXPECT_EQ(client.getJson("/step/order_info/" + order + "?device_id=phone")["order"]["status"], "new");

    // Photo n goes to host n, for example img_3 to s3.localhost, so both ends of the range are
    // exercised.
    for (int n = 1; n <= 10; ++n) {
        const std::string number = std::to_string(n);
        auto reply = client.postParts(target, {photoPart("img_" + number, "user_photo_" + number, jpegPhoto(number))},
                                      "s" + number + ".localhost");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200) << n;
    }
    // The finish call names the order once each of the ten hosts has taken one photo.
    EXPECT_EQ(client.postJson("/step/upload_img_finish/" + order + "?device_id=phone")["order_id"], order);
}

// Sends the same order, device and count twice, then expects finishing to report an error, so
// repeating an upload must not count as progress towards a complete order.
TEST_F(UploadHostTest, APhotoSentAgainToTheSameHostReplacesTheEarlierOne) {
    const std::string order = createOrder("phone");
    uploadPhotos(order, "phone", 4);
    uploadPhotos(order, "phone", 4);
    EXPECT_EQ(client.postJson("/step/upload_img_finish/" + order + "?device_id=phone")["status"], "error");
}

}  // namespace
}  // namespace standin::testing
