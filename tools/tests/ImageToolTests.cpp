// Wallpaper orders, enhance orders and the outside image search.
#include "StandinClient.h"

#include <set>

namespace standin::testing {
namespace {

using nlohmann::json;

using ImageToolTest = StandinTest;

// Follows one order from creation through the waiting state to its ten images, then compares the
// single view with the device's list.
TEST_F(ImageToolTest, WallpaperOrderCarriesTenImagesAfterItsTime) {
    const json created = client.postJson("/index/text2img_new?prompt=%20misty%20forest&count=10&device_id=phone");
    EXPECT_EQ(created["status"], "ok");
    ASSERT_TRUE(created["text2img_id"].is_string());
    const std::string id = created["text2img_id"];
    const std::string target = "/index/text2img_info/" + id + "?device_id=phone";

    json info = client.getJson(target);
    EXPECT_EQ(info["status"], "ok");
    EXPECT_EQ(info["text2img"]["status"], "process");
    // No time has passed on the manual clock. The order is done after the 90 seconds added below,
    // which is 1.5 minutes, while the wait is announced as the whole number 2.
    EXPECT_EQ(info["text2img"]["left_min"], 2);
    EXPECT_EQ(info["text2img"]["left_text"], "2 min");
    // An unfinished order leaves the results key out altogether instead of sending an empty value.
    EXPECT_FALSE(info["text2img"].contains("results"));

    standin.advanceTime(90);
    // From here on the variable holds only the inner order object, no longer the whole reply with
    // its outer status.
    info = client.getJson(target)["text2img"];
    EXPECT_EQ(info["status"], "done");
    ASSERT_TRUE(info["text2img_id"].is_number_integer());
    // The id is a string in the creation reply but an integer here, so it is turned back into text
    // for the comparison: 17 has to match "17".
    EXPECT_EQ(std::to_string(info["text2img_id"].get<long long>()), id);
    // This refers into info, so info must not be assigned again while images is in use.
    const json &images = info["results"]["imgs"];
    ASSERT_EQ(images.size(), 10U);
    std::set<std::string> urls;
    for (const json &image : images) {
        EXPECT_EQ(image["status"], "done");
        EXPECT_TRUE(image["size"].is_string());
        urls.insert(image["url"].get<std::string>());
    }
    // Equal addresses would collapse in the set, so ten entries prove ten different ones.
    EXPECT_EQ(urls.size(), 10U);

    const json list = client.getJson("/index/text2imgs_info/?device_id=phone");
    EXPECT_EQ(list["status"], "ok");
    ASSERT_EQ(list["text2imgs"].size(), 1U);
    // Compares the whole arrays, so the list has to repeat the same images with the same fields in
    // the same order.
    EXPECT_EQ(list["text2imgs"][0]["results"]["imgs"], images);
    // Another device gets an empty array, not a missing key and not the phone's order.
    EXPECT_EQ(client.getJson("/index/text2imgs_info/?device_id=tablet")["text2imgs"], json::array());
}

TEST_F(ImageToolTest, WallpaperOrdersNeedAPromptAndACountUpToTen) {
    // In turn: a prompt that is only a space and a line feed, a count just below the range, one
    // just above it, one that is no number, and no prompt at all.
    for (const std::string query :
         {"prompt=%20%0A&count=10", "prompt=sea&count=0", "prompt=sea&count=11", "prompt=sea&count=ten", "count=10"}) {
        auto reply = client.post("/index/text2img_new?device_id=phone&" + query);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400) << query;
        EXPECT_FALSE(json::parse(reply->body).contains("text2img_id")) << query;
    }
    // A refused order must leave nothing behind in the device's list.
    EXPECT_EQ(client.getJson("/index/text2imgs_info/?device_id=phone")["text2imgs"], json::array());
}

TEST_F(ImageToolTest, EnhanceOrderCarriesItsResultFromTheThirdCheck) {
    auto upload = client.postParts("/upscale/new?device_id=phone",
                                   {photoPart("img_enhance", "user_photo_enhance", jpegPhoto("before", 300, 200))});
    const json created = jsonOf(upload);
    ASSERT_TRUE(created["upscale_id"].is_string());
    const std::string id = created["upscale_id"];
    const std::string target = "/upscale/get_info/" + id + "?device_id=phone";

    // The clock stands still in this test, so only the number of get_info calls can move the order
    // on.
    for (int check = 1; check <= 2; ++check) {
        const json order = client.getJson(target)["upscale"];
        EXPECT_EQ(order["status"], "process");
        EXPECT_FALSE(order.contains("results")) << check;
    }
    // Read between the second and third check: the list has to show the order as unfinished too,
    // and the next get_info is still the one that delivers the result.
    EXPECT_FALSE(client.getJson("/upscale/get_list?device_id=phone")["list"][0].contains("results"));

    const json done = client.getJson(target)["upscale"];
    EXPECT_EQ(done["status"], "done");
    ASSERT_TRUE(done["upscale_id"].is_number_integer());
    EXPECT_EQ(std::to_string(done["upscale_id"].get<long long>()), id);
    ASSERT_EQ(done["results"]["imgs"].size(), 1U);
    const json &image = done["results"]["imgs"][0];
    // The result's address is built from the order id and the host that was asked, so it can be
    // compared as a whole.
    EXPECT_EQ(image["url"], "http://" + client.hostName("localhost") + "/results/upscale-" + id + ".jpg");
    EXPECT_TRUE(image["size"].is_string());

    const json list = client.getJson("/upscale/get_list?device_id=phone");
    ASSERT_EQ(list["list"].size(), 1U);
    EXPECT_EQ(list["list"][0]["results"]["imgs"][0], image);
    EXPECT_EQ(client.getJson("/upscale/get_list?device_id=tablet"), (json{{"list", json::array()}}));
    // An order id belongs to its device: the right id with another device's name is answered with
    // 404.
    auto foreign = client.get("/upscale/get_info/" + id + "?device_id=tablet");
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->status, 404);
}

TEST_F(ImageToolTest, EnhanceUploadsThatAreNoPhotosMakeNoOrder) {
    // photoPart labels its bytes image/jpeg whatever they are, so the first case has the right
    // field name and type, and only its content can give it away. The second case sends no parts
    // at all.
    for (const auto &parts : {httplib::MultipartFormDataItems{photoPart("img_enhance", "user_photo_enhance", "text")},
                              httplib::MultipartFormDataItems{}}) {
        auto reply = client.postParts("/upscale/new?device_id=phone", parts);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400);
    }
    // Neither attempt may leave an order in the list.
    EXPECT_EQ(client.getJson("/upscale/get_list?device_id=phone")["list"], json::array());
}

TEST_F(ImageToolTest, SearchMixesSafeSensitiveAndUnflaggedImages) {
    const json reply = client.getJson("/api/v1/search?q=red%20fox", "search.localhost");
    const json &images = reply["images"];
    ASSERT_EQ(images.size(), 12U);
    int safe = 0;
    int sensitive = 0;
    int unflagged = 0;
    for (const json &image : images) {
        EXPECT_TRUE(image["id"].is_string());
        EXPECT_TRUE(
            image["src"].get<std::string>().starts_with("http://" + client.hostName("search.localhost") + "/img/"));
        // The key has to be looked for first, because operator[] on a const json object requires
        // that the key exists.
        if (!image.contains("nsfw")) {
            ++unflagged;
        } else if (image["nsfw"] == true) {
            ++sensitive;
        } else {
            EXPECT_EQ(image["nsfw"], false);
            ++safe;
        }
    }
    // The three groups add up to the twelve images: 6 + 3 + 3.
    EXPECT_EQ(safe, 6);
    EXPECT_EQ(sensitive, 3);
    EXPECT_EQ(unflagged, 3);

    // This repeats the search through localhost instead of search.localhost, so the id has to
    // depend on the query and not on the host. A different query has to give a different first id.
    EXPECT_EQ(client.getJson("/api/v1/search?q=red%20fox")["images"][0]["id"], images[0]["id"]);
    EXPECT_NE(client.getJson("/api/v1/search?q=blue%20whale")["images"][0]["id"], images[0]["id"]);
    // A blank query and a missing one are both answered with status 200, which getJson checks, and
    // an empty list.
    EXPECT_EQ(client.getJson("/api/v1/search?q=%20%20"), (json{{"images", json::array()}}));
    EXPECT_EQ(client.getJson("/api/v1/search"), (json{{"images", json::array()}}));
}

}  // namespace
}  // namespace standin::testing
