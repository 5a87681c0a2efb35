/*
 * Checks the functions that turn server replies into the lists of the app, without a server. Each
 * test maps a JSON text to the reply model with modelFrom, as a real reply would be mapped, passes
 * the model to the list function and looks at the rows, sections or images that come out. The
 * cases centre on what is left out, what is kept although incomplete, and which objects are shared
 * with the reply.
 */
#include <gtest/gtest.h>

#include "Common/Services/ImageToolLists.h"
#include "Common/Services/OrderRows.h"
#include "Common/Services/UploadSettingsSections.h"

namespace {

// Maps a fixture to its model. The result is never null when the text is not JSON, because callers
// dereference it at once.
template <JSONModel Model>
std::shared_ptr<Model> modelFrom(std::string_view json) {
    const auto parsed = JSONValue::parse(json);
    if (!std::holds_alternative<JSONValue>(parsed)) {
        // Records the failure without ending the test, so a mistyped fixture shows its text
        // instead of a crash.
        ADD_FAILURE() << "fixture is not JSON: " << json;
        return std::make_shared<Model>();
    }
    return JSONMapping::read<Model>(std::get<JSONValue>(parsed));
}

// Takes just the array of orders and wraps it in the reply object, so the tests can list orders
// alone.
std::vector<OrdersPackModel> rowsOf(std::string_view ordersJSON) {
    const auto reply = modelFrom<OrdersInfoResponse>("{\"orders\": " + std::string(ordersJSON) + "}");
    if (!reply->orders) {
        ADD_FAILURE() << "no orders in " << ordersJSON;
        return {};
    }
    return orderRows(*reply->orders);
}

// Key 2 stands before key 1 on purpose, so a test can tell the order of the keys from the order of
// the text.
constexpr std::string_view someResults = R"({"2": {"category_id": "2", "imgs": [{"url": "u2"}]},
                                             "1": {"category_id": "1", "imgs": [{"url": "u1"}]}})";

}  // namespace

TEST(OrderRows, finishedOrdersAreTitledByTheirPositionAmongAllOrders) {
    // Four orders give three rows: the paused one has no results and no status that makes a row.
    // The last order has results that are present but empty.
    const auto rows = rowsOf(R"([{"order_id": 11, "status": "done", "results": )" + std::string(someResults) +
                             R"(}, {"order_id": 12, "status": "new"}, {"order_id": 13, "status": "paused"},
                                   {"order_id": 14, "status": "done", "results": {}}])");
    ASSERT_EQ(rows.size(), 3U);
    // Positions count from 1.
    EXPECT_EQ(rows[0].title, "Avatar Pack 1");
    EXPECT_EQ(rows[0].order_id, "11");
    // A finished row drops its order and keeps the images instead.
    EXPECT_FALSE(rows[0].orderInfo);
    EXPECT_FALSE(rows[0].isUploadingError);
    ASSERT_EQ(rows[0].items.size(), 2U);
    EXPECT_EQ(rows[1].title, "Continue: Upload Photos");
    EXPECT_EQ(rows[1].order_id, "12");
    // The skipped third order still counts, so the title says 4 although this is the third row.
    EXPECT_EQ(rows[2].title, "Avatar Pack 4");
    // Empty results are enough for a finished row; it just has no images.
    EXPECT_TRUE(rows[2].items.empty());
}

TEST(OrderRows, unfinishedOrdersAreTitledByTheirStatusAndKeepTheOrder) {
    // One status with the title and the error mark that its row must get.
    struct Case {
        std::string_view status;
        std::string_view title;
        bool isUploadingError;
    };
    // Of these statuses process alone leaves the mark unset: there the user has nothing to
    // continue.
    const Case cases[] = {
        {"error_upload_again", "Upload Failed: Try Again", true},
        {"process", "Creating Your Avatars", false},
        {"new", "Continue: Upload Photos", true},
        {"uploading", "Continue: Choose Gender", true},
        {"selected", "Continue: Start Creating", true},
    };
    for (const auto& expected : cases) {
        // Each case is a list of its own with a single order, so a row cannot come from another
        // status.
        const auto rows = rowsOf(R"([{"order_id": 7, "left_text": "5 min", "status": ")" +
                                 std::string(expected.status) + "\"}]");
        ASSERT_EQ(rows.size(), 1U) << expected.status;
        EXPECT_EQ(rows[0].title, expected.title);
        EXPECT_EQ(rows[0].isUploadingError, expected.isUploadingError) << expected.status;
        // Stops the test when the order is null, since the next lines dereference it.
        ASSERT_TRUE(rows[0].orderInfo);
        EXPECT_EQ(rows[0].orderInfo->status, expected.status);
        EXPECT_EQ(rows[0].orderInfo->left_text, "5 min");
        EXPECT_TRUE(rows[0].items.empty());
    }
    // Statuses compare as exact texts, and an order without status or results has no row.
    EXPECT_TRUE(rowsOf(R"([{"status": "New"}, {"status": "new "}, {"order_id": 3}])").empty());
}

TEST(OrderRows, resultsMakeAFinishedRowWhateverTheStatusAndAMissingIdIsZero) {
    // The order carries the status of an unfinished one and no id; the results decide, and the id
    // becomes the text 0.
    const auto rows = rowsOf(R"([{"status": "process", "results": )" + std::string(someResults) + "}]");
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].title, "Avatar Pack 1");
    EXPECT_FALSE(rows[0].orderInfo);
    EXPECT_FALSE(rows[0].isUploadingError);
    EXPECT_EQ(rows[0].order_id, "0");
    // The style groups in the map's order, which is stable: by key.
    ASSERT_EQ(rows[0].items.size(), 2U);
    // The fixture lists style 2 first, so finding 1 here shows the sorting by key.
    EXPECT_EQ(rows[0].items[0]->category_id, "1");
    EXPECT_EQ(rows[0].items[1]->category_id, "2");
}

TEST(OrderRows, rowsCompareByTitleIdAndOrderState) {
    // An unfinished and a finished order under one id, so both forms of a row are compared.
    const auto first = rowsOf(R"([{"order_id": 5, "status": "process", "left_text": "9 min"},
                                  {"order_id": 5, "status": "done", "results": {}}])");
    // Differs from the first list in left_min and in the images, neither of which takes part in
    // the comparison.
    auto same = rowsOf(R"([{"order_id": 5, "status": "process", "left_text": "9 min", "left_min": 3},
                           {"order_id": 5, "status": "done", "results": )" + std::string(someResults) + "}]");
    // The third difference that must not count, the error mark.
    same[0].isUploadingError = true;
    // Compares the lists row by row, the way a refresh does to find what changed.
    EXPECT_EQ(first, same);

    // A changed remaining-time text alone makes the row different, so a refresh shows the new
    // time.
    const auto later = rowsOf(R"([{"order_id": 5, "status": "process", "left_text": "8 min"}])");
    EXPECT_NE(first[0], later[0]);
    // A copy that differs in one field, so the inequality can come from the id alone.
    auto otherId = first[0];
    otherId.order_id = "6";
    EXPECT_NE(first[0], otherId);
    // The copy shares the order object with the first row; clearing its pointer leaves the first
    // row as it was.
    auto noOrder = first[0];
    noOrder.orderInfo = nullptr;
    EXPECT_NE(first[0], noOrder);
    // Checked from both sides, because a null order on the left must not be dereferenced either.
    EXPECT_NE(noOrder, first[0]);
}

namespace {

// The female entry comes first and the men entry last, so the last one is expected to be chosen.
const auto genders = R"({"genders": [{"gender_id": "female", "gender_name": "Woman"},
                                      {"gender_id": "men", "gender_name": "Man"}]})";
// The second style has nothing but an id, to show what becomes of absent texts.
const auto menStyles = R"({"categories": [{"category_id": "101", "category_name": "Knight",
                                            "category_image": "http://h/101.png"}, {"category_id": "102"}]})";
const auto femaleStyles = R"({"categories": [{"category_id": "201", "category_name": "Forest",
                                               "category_image": "http://h/201.png"}]})";

}  // namespace

TEST(UploadSettingsSections, listTheGendersThenTheMenAndFemaleStylesWithTheLastGenderChosen) {
    // Kept in a variable because its mark is looked at afterwards. The style replies may be
    // temporaries, as the sections hold copies of their texts.
    const auto gendersReply = modelFrom<GendersResponse>(genders);
    const auto sections = uploadSettingsSections(*gendersReply, *modelFrom<CategoriesResponse>(menStyles),
                                                 *modelFrom<CategoriesResponse>(femaleStyles));
    // Has to stop the test when there are no sections, since everything below dereferences them.
    ASSERT_TRUE(sections);
    ASSERT_EQ(sections->size(), 3U);
    const auto& genderSection = (*sections)[0];
    EXPECT_EQ(genderSection.title, "Gender");
    ASSERT_EQ(genderSection.items.size(), 2U);
    const auto& woman = genderSection.items[0];
    EXPECT_EQ(woman.title, "Woman");
    EXPECT_EQ(woman.id, "female");
    // The mark goes to the last gender and to no other.
    EXPECT_FALSE(woman.isSelected);
    EXPECT_TRUE(woman.isGender);
    EXPECT_FALSE(woman.isFemale);
    // Genders have no picture, so this is empty whatever the reply holds.
    EXPECT_EQ(woman.category_image, "");
    EXPECT_TRUE(genderSection.items[1].isSelected);
    // The mark is set in the reply's own object and not just in the section made from it.
    EXPECT_TRUE(gendersReply->genders->back()->isSelected);

    const auto& men = (*sections)[1];
    EXPECT_EQ(men.title, "Styles");
    ASSERT_EQ(men.items.size(), 2U);
    EXPECT_EQ(men.items[0].title, "Knight");
    EXPECT_EQ(men.items[0].id, "101");
    EXPECT_EQ(men.items[0].category_image, "http://h/101.png");
    // Unlike the genders, styles start chosen, here without the fixture saying so.
    EXPECT_TRUE(men.items[0].isSelected);
    EXPECT_FALSE(men.items[0].isGender);
    EXPECT_FALSE(men.items[0].isFemale);
    // Absent texts become empty ones.
    EXPECT_EQ(men.items[1].title, "");
    EXPECT_EQ(men.items[1].category_image, "");

    const auto& female = (*sections)[2];
    // Both style sections carry the same title; the isFemale mark of their items tells them apart.
    EXPECT_EQ(female.title, "Styles");
    ASSERT_EQ(female.items.size(), 1U);
    EXPECT_EQ(female.items[0].id, "201");
    EXPECT_TRUE(female.items[0].isFemale);
    EXPECT_TRUE(female.items[0].isSelected);
}

TEST(UploadSettingsSections, anEmptyGenderListGivesAnEmptyFirstSectionAndAMissingListGivesNone) {
    // An empty list is still a list: nothing can be marked, but the section is made and the styles
    // follow.
    const auto withoutGenders = uploadSettingsSections(*modelFrom<GendersResponse>(R"({"genders": []})"),
                                                       *modelFrom<CategoriesResponse>(menStyles),
                                                       *modelFrom<CategoriesResponse>(femaleStyles));
    ASSERT_TRUE(withoutGenders);
    ASSERT_EQ(withoutGenders->size(), 3U);
    // The empty section keeps its place, so the styles stay at positions 1 and 2.
    EXPECT_TRUE((*withoutGenders)[0].items.empty());
    EXPECT_EQ((*withoutGenders)[2].items.size(), 1U);

    // A reply without its list gives no sections at all, even though the other two are complete;
    // here it is the last one.
    EXPECT_FALSE(uploadSettingsSections(*modelFrom<GendersResponse>(genders), *modelFrom<CategoriesResponse>(menStyles),
                                        *modelFrom<CategoriesResponse>("{}")));
    // The same with the first list missing, which also must not be dereferenced for the mark.
    EXPECT_FALSE(uploadSettingsSections(*modelFrom<GendersResponse>("{}"), *modelFrom<CategoriesResponse>(menStyles),
                                        *modelFrom<CategoriesResponse>(femaleStyles)));
}

TEST(ImageToolLists, wallpapersAreTheImagesOfEveryOrderUnfilteredByStatus) {
    // Four orders: two images, no results, results without images, and one image without an
    // address.
    const auto reply = modelFrom<WallpaperOrdersInfoResponse>(R"({"text2imgs": [
        {"status": "done", "results": {"imgs": [{"status": "done", "url": "w1", "size": "10"},
                                                {"status": "failed", "url": "w2"}]}},
        {"status": "process"},
        {"status": "done", "results": {}},
        {"status": "process", "results": {"imgs": [{"size": "30"}]}}]})");
    const auto images = wallpaperImages(*reply->text2imgs);
    // 2 + 0 + 0 + 1 images, flattened in the order of the reply.
    ASSERT_EQ(images.size(), 3U);
    EXPECT_EQ(images[0].url, "w1");
    EXPECT_EQ(images[0].size, "10");
    // Kept although its own status is failed.
    EXPECT_EQ(images[1].url, "w2");
    EXPECT_EQ(images[1].size, "");
    // An image without an address is not dropped; its text becomes empty.
    EXPECT_EQ(images[2].url, "");
    EXPECT_EQ(images[2].size, "30");
}

TEST(ImageToolLists, enhancedImagesAreTheRepliesOwnObjectsAndOrdersWithoutImagesAddNone) {
    // Covers results with images, empty results and no results; the two orders without images must
    // be passed over without a null entry.
    const auto reply = modelFrom<EnhanceOrdersResponse>(R"({"list": [
        {"upscale_id": 1, "results": {"imgs": [{"url": "e1"}, {"url": "e2"}]}},
        {"upscale_id": 2, "results": {}},
        {"upscale_id": 3},
        {"upscale_id": 4, "results": {"imgs": [{"url": "e4"}]}}]})");
    const auto images = enhanceImages(*reply->list);
    // 2 + 0 + 0 + 1 images, so index 2 belongs to the fourth order.
    ASSERT_EQ(images.size(), 3U);
    // Compares the pointers, not the content: the list shares the objects of the reply instead of
    // copying them.
    EXPECT_EQ(images[0], reply->list->at(0)->results->imgs->at(0));
    EXPECT_EQ(images[2]->url, "e4");
}
