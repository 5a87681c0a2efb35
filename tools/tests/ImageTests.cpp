// The served images: real JPEG and PNG files of the listed sizes, visibly distinct, and every size text true.
#include "StandinClient.h"

#include <gd.h>

#include <memory>
#include <set>

namespace standin::testing {
namespace {

using nlohmann::json;

// Keeps only the two sizes, so the decoded picture itself can be released before the caller looks
// at them.
struct Decoded {
    int width = 0;
    int height = 0;
};

// Picks the PNG reader for exactly "image/png" and the JPEG reader for every other type. Bytes
// that do not fit the named format fail to decode and give nullopt, so a wrong type shows up in
// the caller's ASSERT_TRUE.
std::optional<Decoded> decode(const std::string &bytes, const std::string &contentType) {
    // libgd's readers take a non-const pointer although they only read from it, hence the cast.
    void *data = const_cast<char *>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    // With gdImageDestroy as deleter the picture is freed on both returns. A failed decode leaves
    // a null pointer, for which unique_ptr skips the deleter.
    std::unique_ptr<gdImage, void (*)(gdImagePtr)> image(
        contentType == "image/png" ? gdImageCreateFromPngPtr(size, data) : gdImageCreateFromJpegPtr(size, data),
        gdImageDestroy);
    if (!image) return std::nullopt;
    return Decoded{gdImageSX(image.get()), gdImageSY(image.get())};
}

class ImageTest : public StandinTest {
protected:
    // Fetches a listed image through the host it was listed with and checks its size text against its bytes.
    httplib::Result fetchListed(const json &image) {
        const std::string url = image["url"];
        const std::string origin = "http://" + client.hostName("localhost");
        // EXPECT rather than ASSERT, because the fatal macros only compile in functions that
        // return void and this one hands back the reply.
        EXPECT_TRUE(url.starts_with(origin)) << url;
        auto reply = client.get(url.substr(origin.size()));
        EXPECT_TRUE(reply && reply->status == 200) << url;
        if (reply) {
            // The listed size is the plain decimal byte count as text, so a body of 2048 bytes has
            // to be listed as "2048".
            EXPECT_EQ(image["size"], std::to_string(reply->body.size())) << url;
        }
        // The result may be empty when the request failed, so callers check it before they
        // dereference it.
        return reply;
    }
};

TEST_F(ImageTest, AvatarResultsArePngPortraitsWhoseSizesAreTrue) {
    const std::string order = submittedOrder("phone", "104");
    // Moves the manual clock on by an hour in one step, so the finished order can be read without
    // waiting.
    standin.advanceTime(3600);
    const json images =
        client.getJson("/step/order_info/" + order + "?device_id=phone")["order"]["results"]["104"]["imgs"];
    // Without this count an empty list would skip the loop below and its checks.
    ASSERT_EQ(images.size(), 4U);
    std::set<std::string> contents;
    for (const json &image : images) {
        auto reply = fetchListed(image);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->get_header_value("Content-Type"), "image/png");
        const auto decoded = decode(reply->body, "image/png");
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, 512);
        EXPECT_EQ(decoded->height, 512);
        // Whole bodies go into the set, where equal ones collapse. Four entries at the end
        // therefore mean that no two pictures have the same bytes.
        contents.insert(reply->body);
    }
    EXPECT_EQ(contents.size(), 4U);
}

TEST_F(ImageTest, WallpapersAreJpegPortraitsWhoseSizesAreTrue) {
    const std::string id = client.postJson("/index/text2img_new?prompt=dunes&count=2&device_id=phone")["text2img_id"];
    standin.advanceTime(90);
    const json images =
        client.getJson("/index/text2img_info/" + id + "?device_id=phone")["text2img"]["results"]["imgs"];
    ASSERT_EQ(images.size(), 2U);
    for (const json &image : images) {
        auto reply = fetchListed(image);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->get_header_value("Content-Type"), "image/jpeg");
        const auto decoded = decode(reply->body, "image/jpeg");
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, 720);
        EXPECT_EQ(decoded->height, 1280);
    }
}

TEST_F(ImageTest, EnhanceResultIsTheUploadTwiceAsLarge) {
    // The upload is 320 by 240, so doubling each side gives the 640 by 480 expected below.
    const std::string id = jsonOf(client.postParts(
        "/upscale/new?device_id=phone",
        {photoPart("img_enhance", "user_photo_enhance", jpegPhoto("before", 320, 240))}))["upscale_id"];
    json order;
    // An enhance order moves on by being asked about, not by the clock: the first two answers
    // carry no results and the third does. Only that last reply is kept.
    for (int check = 0; check < 3; ++check) order = client.getJson("/upscale/get_info/" + id + "?device_id=phone");
    auto reply = fetchListed(order["upscale"]["results"]["imgs"][0]);
    ASSERT_TRUE(reply);
    const auto decoded = decode(reply->body, "image/jpeg");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 640);
    EXPECT_EQ(decoded->height, 480);
}

TEST_F(ImageTest, AnyPictureSizeUpToCameraSizeCanBeAskedFor) {
    auto camera = client.get("/img/camera-photo_4032x3024.jpg");
    ASSERT_TRUE(camera);
    ASSERT_EQ(camera->status, 200);
    const auto decoded = decode(camera->body, "image/jpeg");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 4032);
    EXPECT_EQ(decoded->height, 3024);

    auto again = client.get("/img/camera-photo_4032x3024.jpg");
    // Asking twice for one address has to give identical bytes, while another name at the same
    // size has to give another picture.
    EXPECT_EQ(again->body, camera->body);
    EXPECT_NE(client.get("/img/other-photo_64x64.png")->body, client.get("/img/camera-photo_64x64.png")->body);

    // Each address differs from a servable one in its own way: a side of 6001, a side of 15, a gif
    // ending, a dot in the name, a single number instead of two, and a result that no order made.
    for (const std::string path : {"/img/big_6001x100.jpg", "/img/tiny_15x100.png", "/img/odd_100x100.gif",
                                   "/img/bad.name_100x100.jpg", "/img/noside_100.jpg", "/results/none.jpg"}) {
        auto reply = client.get(path);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 404) << path;
    }
}

}  // namespace
}  // namespace standin::testing
