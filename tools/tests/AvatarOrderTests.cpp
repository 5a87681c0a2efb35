// The avatar order walk through the step/ endpoints, on the server's manual clock.
#include "StandinClient.h"

namespace standin::testing {
namespace {

using nlohmann::json;

// Shortens the requests that the walk repeats. The helpers return parsed JSON, so tests that need
// the HTTP status call the client directly.
class AvatarOrderTest : public StandinTest {
protected:
    // Checks the outer "status" of the reply and returns the inner order, whose own "status" is
    // the step of the walk. It suits only orders the device can see.
    json orderInfo(const std::string &order, const std::string &device = "phone") {
        auto reply = client.getJson("/step/order_info/" + order + "?device_id=" + device);
        EXPECT_EQ(reply["status"], "ok");
        return reply["order"];
    }

    json finish(const std::string &order, const std::string &device = "phone") {
        return client.postJson("/step/upload_img_finish/" + order + "?device_id=" + device);
    }

    // The query carries gender and styles as they stand, so a test can also leave a parameter out
    // or send a bad one.
    json select(const std::string &order, const std::string &query) {
        return client.postJson("/step/order_select/" + order + "?device_id=phone&" + query);
    }
};

// Follows one order through every status, moving the manual clock to both sides of each change.
// The default times used here add up to 21 minutes, or 1260 seconds.
TEST_F(AvatarOrderTest, WalksFromNewOrderToResultsByStyle) {
    const json created = client.postJson("/step/order_new?device_id=phone");
    EXPECT_EQ(created["status"], "ok");
    // The id is text in this reply but an integer in the order information, hence the conversion
    // near the end of the test.
    ASSERT_TRUE(created["order_id"].is_string());
    const std::string order = created["order_id"];
    EXPECT_EQ(orderInfo(order)["status"], "new");

    uploadPhotos(order, "phone", 6);
    EXPECT_EQ(orderInfo(order)["status"], "uploading");
    const json finished = finish(order);
    EXPECT_EQ(finished, (json{{"status", "ok"}, {"order_id", order}}));
    // A successful finish does not move the status on; only the choice of styles does.
    EXPECT_EQ(orderInfo(order)["status"], "uploading");

    // The styles are sent in descending order, while the results are looked up by style id, so the
    // order of the list does not matter.
    EXPECT_EQ(select(order, "gender=female&categories_list=203,201"), (json{{"status", "ok"}}));
    json info = orderInfo(order);
    EXPECT_EQ(info["status"], "selected");
    EXPECT_EQ(info["left_min"], 21);  // one minute queued, twenty processing
    EXPECT_EQ(info["left_text"], "21 min");
    EXPECT_FALSE(info.contains("results"));

    // Exactly at the end of the queue minute the order is already in process, with the full twenty
    // minutes left.
    standin.advanceTime(60);
    info = orderInfo(order);
    EXPECT_EQ(info["status"], "process");
    EXPECT_EQ(info["left_min"], 20);
    // Now 1201 of 1260 seconds have passed. The 59 that remain are reported as a whole minute, so
    // the time left is rounded up.
    standin.advanceTime(19 * 60 + 1);
    info = orderInfo(order);
    EXPECT_EQ(info["status"], "process");
    EXPECT_EQ(info["left_min"], 1);
    EXPECT_EQ(info["left_text"], "1 min");

    // This reaches 1260 seconds exactly, and the order is done at that moment, not one second
    // later.
    standin.advanceTime(59);
    info = orderInfo(order);
    EXPECT_EQ(info["status"], "done");
    EXPECT_FALSE(info.contains("left_min"));
    EXPECT_EQ(info["status_log"], "new > uploading > selected > process > done");
    ASSERT_TRUE(info["order_id"].is_number_integer());
    EXPECT_EQ(std::to_string(info["order_id"].get<long long>()), order);
    const json &results = info["results"];
    ASSERT_TRUE(results.is_object());
    // Two styles were chosen, so there must be two groups and no more, each with four images.
    ASSERT_EQ(results.size(), 2U);
    for (const std::string style : {"201", "203"}) {
        const json &group = results[style];
        EXPECT_EQ(group["category_id"], style);
        EXPECT_TRUE(group["category_name"].is_string());
        ASSERT_EQ(group["imgs"].size(), 4U);
        for (const json &image : group["imgs"]) {
            EXPECT_TRUE(
                image["url"].get<std::string>().starts_with("http://" + client.hostName("localhost") + "/img/"));
            EXPECT_TRUE(image["size"].is_string());
        }
    }
}

// Gives one device two orders in different states and another device a third, then checks that
// neither the list nor a direct request crosses devices.
TEST_F(AvatarOrderTest, ListsTheOrdersOfTheAskingDeviceOnly) {
    const std::string first = createOrder("phone");
    const std::string second = submittedOrder("phone");
    // Without this order the size check below could not show that the list is filtered by device.
    createOrder("tablet");

    const json reply = client.getJson("/step/orders_info/?device_id=phone");
    EXPECT_EQ(reply["status"], "ok");
    ASSERT_EQ(reply["orders"].size(), 2U);
    EXPECT_EQ(std::to_string(reply["orders"][0]["order_id"].get<long long>()), first);
    EXPECT_EQ(reply["orders"][0]["status"], "new");
    EXPECT_EQ(std::to_string(reply["orders"][1]["order_id"].get<long long>()), second);
    EXPECT_EQ(reply["orders"][1]["status"], "selected");
    EXPECT_TRUE(reply["orders"][1]["left_min"].is_number_integer());

    // The order exists, but for another device it is answered with 404, just like an unknown id.
    auto foreign = client.get("/step/order_info/" + first + "?device_id=tablet");
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->status, 404);
    // A device without orders gets an empty array, not an error.
    EXPECT_EQ(client.getJson("/step/orders_info/?device_id=nobody")["orders"], json::array());
}

// Five photos are the minimum. Finishing with three puts the order into a state of its own, from
// which a new upload leads back to the normal walk.
TEST_F(AvatarOrderTest, FinishingWithTooFewPhotosAsksForTheUploadAgain) {
    const std::string order = createOrder("phone");
    uploadPhotos(order, "phone", 3);

    const json reply = finish(order);
    EXPECT_EQ(reply["status"], "error");
    EXPECT_FALSE(reply.contains("order_id"));  // the app tells a failed finish by the missing id
    ASSERT_TRUE(reply["errors"].is_array());
    EXPECT_EQ(reply["errors"][0], "At least 5 photos are needed, 3 arrived");
    EXPECT_EQ(orderInfo(order)["status"], "error_upload_again");

    // Clearing does not take the order back to "new" after a failed finish; the request for
    // another upload stands until photos arrive.
    client.postJson("/step/upload_img_clear/" + order + "?device_id=phone");
    EXPECT_EQ(orderInfo(order)["status"], "error_upload_again");
    // Five new photos meet the minimum by themselves, so the second finish does not depend on the
    // three sent before.
    uploadPhotos(order, "phone", 5);
    EXPECT_EQ(orderInfo(order)["status"], "uploading");
    EXPECT_EQ(finish(order)["order_id"], order);
}

TEST_F(AvatarOrderTest, ClearingRemovesThePhotosOfAnUnsubmittedOrder) {
    const std::string order = createOrder("phone");
    uploadPhotos(order, "phone", 5);
    EXPECT_EQ(client.postJson("/step/upload_img_clear/" + order + "?device_id=phone"),
              (json{{"status", "ok"}, {"order_id", order}}));
    EXPECT_EQ(orderInfo(order)["status"], "new");
    // The status alone would not prove that the photos are gone. Five had been enough to finish,
    // so the error shows that they no longer count.
    EXPECT_EQ(finish(order)["status"], "error");

    // The photo choice screen clears before its order exists, with an empty id.
    auto withoutOrder = client.post("/step/upload_img_clear/?device_id=phone");
    ASSERT_TRUE(withoutOrder);
    EXPECT_EQ(withoutOrder->status, 404);
    EXPECT_EQ(json::parse(withoutOrder->body)["status"], "error");
}

TEST_F(AvatarOrderTest, TheUploadOfAllPhotosInOneRequestCountsEachPart) {
    const std::string order = createOrder("phone");
    httplib::MultipartFormDataItems parts;
    // Five parts are exactly the minimum: if the request counted as one photo, the finish below
    // would fail.
    for (int i = 0; i < 5; ++i) {
        parts.push_back(photoPart("img_" + std::to_string(i), "user_photo_" + std::to_string(i) + ".jpeg",
                                  jpegPhoto("all" + std::to_string(i))));
    }
    auto reply = client.postParts("/step/upload_img/" + order + "?device_id=phone", parts);
    EXPECT_EQ(jsonOf(reply), (json{{"status", "ok"}, {"order_id", order}}));
    EXPECT_EQ(finish(order)["order_id"], order);
}

// Goes through the refusals one by one, first for an order without photos, then for bad choices,
// and last for an order that is already submitted.
TEST_F(AvatarOrderTest, RefusesStyleChoicesItCannotProcess) {
    const std::string waiting = createOrder("phone");
    const json early = select(waiting, "gender=men&categories_list=101");
    EXPECT_EQ(early["status"], "error");
    // Here the errors are an object with the message under "cat_find", whereas a failed finish
    // returns an array.
    ASSERT_TRUE(early["errors"].is_object());
    EXPECT_EQ(early["errors"]["cat_find"], "Upload at least 5 photos first");

    const std::string order = createOrder("phone");
    uploadPhotos(order, "phone", 5);
    // With the photos complete and finished, only the choice itself can be the reason for each
    // refusal below.
    finish(order);
    const struct {
        std::string query;
        std::string error;
    } cases[] = {
        {"gender=men&categories_list=", "Choose at least one style"},
        {"gender=men", "Choose at least one style"},
        {"gender=men&categories_list=101,999", "Unknown style: 999"},
        {"gender=robot&categories_list=101", "Unknown gender: robot"},
    };
    // A missing list is treated like an empty one, and a single unknown style refuses the whole
    // list even though 101 beside it is known.
    for (const auto &[query, error] : cases) {
        const json reply = select(order, query);
        EXPECT_EQ(reply["status"], "error") << query;
        EXPECT_EQ(reply["errors"]["cat_find"], error) << query;
    }
    // The refused choices left the order as it was, so the valid choice that follows is still
    // accepted.
    EXPECT_EQ(orderInfo(order)["status"], "uploading");

    EXPECT_EQ(select(order, "gender=other&categories_list=201")["status"], "ok");
    // This choice has a known gender and a known style, so the refusal can only come from the
    // earlier submission.
    EXPECT_EQ(select(order, "gender=men&categories_list=101")["errors"]["cat_find"], "The order is already submitted");
    auto upload = client.postParts("/step/upload_img_one/" + order + "?device_id=phone",
                                   {photoPart("img_1", "user_photo_1", jpegPhoto("late"))}, "s1.localhost");
    ASSERT_TRUE(upload);
    // Photos are closed to change after submission too, and this conflict shows in the HTTP
    // status.
    EXPECT_EQ(upload->status, 409);
}

// The override replaces only the status that is written out. Time left and results still follow
// the clock underneath.
TEST_F(AvatarOrderTest, AnOverriddenStatusIsWrittenWhileTheWalkGoesOn) {
    const std::string order = createOrder("phone");
    uploadPhotos(order, "phone", 5);
    finish(order);
    select(order, "gender=female&categories_list=201");
    EXPECT_TRUE(standin.overrideAvatarStatus(std::stoll(order), "archived"));
    json info = orderInfo(order);
    EXPECT_EQ(info["status"], "archived");
    EXPECT_EQ(info["left_min"], 21);

    // The full 1260 seconds pass, so the results appear although the written status stays
    // "archived".
    standin.advanceTime(21 * 60);
    info = orderInfo(order);
    EXPECT_EQ(info["status"], "archived");
    EXPECT_TRUE(info.contains("results"));
    // An empty value lifts the override and uncovers the status the order has reached meanwhile.
    EXPECT_TRUE(standin.overrideAvatarStatus(std::stoll(order), std::nullopt));
    EXPECT_EQ(orderInfo(order)["status"], "done");
    EXPECT_FALSE(standin.overrideAvatarStatus(999999, "archived"));
}

TEST_F(AvatarOrderTest, UnknownOrdersAreNotFound) {
    // Covers a number that is not in use, text that is no number, an empty path segment and a
    // negative number; each must give 404 and not a server error.
    for (const std::string id : {"999999", "abc", "", "-4"}) {
        auto info = client.get("/step/order_info/" + id + "?device_id=phone");
        ASSERT_TRUE(info);
        EXPECT_EQ(info->status, 404) << id;
        auto finished = client.post("/step/upload_img_finish/" + id + "?device_id=phone");
        ASSERT_TRUE(finished);
        EXPECT_EQ(finished->status, 404) << id;
    }
}

TEST_F(AvatarOrderTest, UploadsThatAreNoPhotosAreRefused) {
    const std::string order = createOrder("phone");
    const std::string target = "/step/upload_img_one/" + order + "?device_id=phone";
    auto notAnImage = client.postParts(target, {photoPart("img_1", "user_photo_1", "plain text")}, "s1.localhost");
    ASSERT_TRUE(notAnImage);
    EXPECT_EQ(notAnImage->status, 400);
    auto noPart = client.post(target, "s1.localhost");
    ASSERT_TRUE(noPart);
    EXPECT_EQ(noPart->status, 400);
    // Neither the unreadable part nor the request without parts counted as a photo, or the order
    // would be "uploading".
    EXPECT_EQ(orderInfo(order)["status"], "new");
}

}  // namespace
}  // namespace standin::testing
