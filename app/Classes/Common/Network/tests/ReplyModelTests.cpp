/*
 * Runs JSON literals through the app's mapping and compares the resulting reply models field by
 * field, with no server or network involved. Text passes through the helper mapped(), which parses
 * it and hands the value to JSONMapping::read; one test also goes the other way with
 * JSONMapping::write and reads the result back. Besides plain values, the tests pin down what an
 * absent key or a value of the wrong type gives, which fields count for equality, and how marks
 * kept only by the app start out. Larger fixtures are spliced into different envelopes, so the
 * same object is checked both alone and inside a list.
 */
#include <gtest/gtest.h>

#include "Common/Network/ImageToolReplyModels.h"
#include "Common/Network/InfoResponse.h"
#include "Common/Network/OrderReplyModels.h"

namespace {

// Gives the model read from the text, or null after recording a failure if the text is not JSON.
// ADD_FAILURE is used because the fatal ASSERT macros need a function returning void.
template <JSONModel Model>
std::shared_ptr<Model> mapped(std::string_view json) {
    // The result holds either a value or something else, told apart by get_if. The pointer taken
    // from it points into this local, so the model has to be read before the function returns.
    const auto parsed = JSONValue::parse(json);
    const auto* value = std::get_if<JSONValue>(&parsed);
    if (!value) ADD_FAILURE() << "fixture is not JSON: " << json;
    return value ? JSONMapping::read<Model>(*value) : nullptr;
}

// One order with one result group, keyed by the category id as text, and two images. Tests convert
// it to std::string before joining it with an envelope, since a string_view cannot be concatenated
// with operator+ here.
constexpr std::string_view finishedOrder = R"({
    "order_id": 1001, "status": "done", "status_log": "new > done", "left_min": 0, "left_text": "0 min",
    "results": {"201": {"category_id": "201", "category_name": "Forest",
                        "imgs": [{"url": "http://h/a.png", "size": "2048"}, {"url": "http://h/b.png", "size": "10"}]}}
})";

}  // namespace

TEST(OrderReplyModels, mapEveryKeyOfAnOrderListAndStartTheirMarksCleared) {
    // The second order has only an id and a status, so the same reply also shows what happens to
    // keys that are left out.
    const auto reply = mapped<OrdersInfoResponse>(R"({"status": "ok", "orders": [)" + std::string(finishedOrder) +
                                                  R"(, {"order_id": 1002, "status": "new"}]})");
    // Fatal on purpose: the lines below dereference the reply and its list.
    ASSERT_TRUE(reply && reply->orders);
    EXPECT_EQ(reply->status, "ok");
    ASSERT_EQ(reply->orders->size(), 2U);
    const auto& order = *reply->orders->at(0);
    EXPECT_EQ(order.order_id, 1001);
    EXPECT_EQ(order.status, "done");
    EXPECT_EQ(order.status_log, "new > done");
    EXPECT_EQ(order.left_min, 0);
    EXPECT_EQ(order.left_text, "0 min");
    ASSERT_TRUE(order.results);
    // The results are a map looked up by text, not an array, so the key is "201" and not a
    // position.
    const auto& style = *order.results->at("201");
    EXPECT_EQ(style.category_id, "201");
    EXPECT_EQ(style.category_name, "Forest");
    ASSERT_TRUE(style.imgs);
    ASSERT_EQ(style.imgs->size(), 2U);
    EXPECT_EQ(style.imgs->at(0)->url, "http://h/a.png");
    EXPECT_EQ(style.imgs->at(0)->size, "2048");
    // The JSON says nothing about these two marks; they have to come out as false from the model
    // itself.
    EXPECT_FALSE(style.imgs->at(0)->isDownloaded);
    EXPECT_FALSE(style.imgs->at(0)->isHighlighted);

    // Without "results" an order has none; with an empty object it carries (no) results.
    EXPECT_FALSE(reply->orders->at(1)->results);
    const auto emptyResults = mapped<OrdersInfo>(R"({"status": "new", "results": {}})");
    ASSERT_TRUE(emptyResults->results);
    EXPECT_TRUE(emptyResults->results->empty());
}

TEST(OrderReplyModels, ordersAreEqualByStatusAndRemainingTimeTextOnly) {
    // The first two orders differ in id, remaining minutes and status log and still compare equal,
    // so equality cannot be used to tell whether two values are the same order.
    const auto first = mapped<OrdersInfo>(R"({"order_id": 1, "status": "process", "left_text": "21 min"})");
    const auto second = mapped<OrdersInfo>(R"({"order_id": 2, "status": "process", "left_text": "21 min",
                                               "left_min": 5, "status_log": "x"})");
    // Same id and status as the first, but "20 min" instead of "21 min": the changed text alone
    // makes it unequal.
    const auto later = mapped<OrdersInfo>(R"({"order_id": 1, "status": "process", "left_text": "20 min"})");
    // An absent text differs from a present one, while two absent texts match, even though one of
    // the orders compared at the end has no id.
    const auto noText = mapped<OrdersInfo>(R"({"order_id": 1, "status": "process"})");
    EXPECT_EQ(*first, *second);
    EXPECT_NE(*first, *later);
    EXPECT_NE(*first, *noText);
    EXPECT_EQ(*noText, *mapped<OrdersInfo>(R"({"status": "process"})"));
}

TEST(OrderReplyModels, anOrderWrittenOutAsJSONReadsBackAsAnOrderOfTheList) {
    // Here the order sits under the key "order" as a single object, whereas the list reply above
    // has it in an array under "orders".
    auto reply = mapped<OrderInfoResponse>(R"({"status": "ok", "order": )" + std::string(finishedOrder) + "}");
    ASSERT_TRUE(reply && reply->order);
    // The mark is set before writing so that finding it cleared afterwards means something; left
    // at its initial false, that check would pass whether or not the mark was written.
    reply->order->results->at("201")->imgs->at(0)->isDownloaded = true;

    const auto written = JSONMapping::write(*reply->order);
    // The written value goes straight back into the mapping, without passing through text, and is
    // read as the type used for entries of the list.
    const auto order = JSONMapping::read<OrdersInfo>(written);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->order_id, 1001);
    EXPECT_EQ(order->status, "done");
    EXPECT_EQ(order->status_log, "new > done");
    EXPECT_EQ(order->left_min, 0);
    EXPECT_EQ(order->left_text, "0 min");
    ASSERT_TRUE(order->results);
    const auto& images = *order->results->at("201")->imgs;
    ASSERT_EQ(images.size(), 2U);
    EXPECT_EQ(images[1]->url, "http://h/b.png");
    // Local marks stay in the app.
    EXPECT_FALSE(images[0]->isDownloaded);
    // Looking in the text covers what the check above cannot: a key that was written but ignored
    // on reading would also leave the mark false.
    EXPECT_EQ(written.serialized().find("isDownloaded"), std::string::npos);
}

TEST(OrderReplyModels, mapTheOrderStepsAndTheOptions) {
    // The reply to a new order gives its id as text, "1001", while the order itself carries the
    // number 1001, so the two models hold different types for it.
    const auto created = mapped<NewOrderResponse>(R"({"status": "ok", "order_id": "1001"})");
    EXPECT_EQ(created->order_id, "1001");
    // An id given as a number where text is expected stays absent.
    EXPECT_FALSE(mapped<NewOrderResponse>(R"({"order_id": 1001})")->order_id);

    // A failed step brings a list of messages and no order id; the missing id has to stay absent
    // and must not turn into an empty text.
    const auto uploaded = mapped<UploadingPhotosResponse>(R"({"status": "error", "errors": ["one", "two"]})");
    EXPECT_EQ(uploaded->status, "error");
    EXPECT_FALSE(uploaded->order_id);
    EXPECT_EQ(uploaded->errors, (std::vector<std::string>{"one", "two"}));

    // The style step's error object comes under "errors"; "error" is not read.
    EXPECT_EQ(mapped<UploadingSettingsResponse>(R"({"errors": {"cat_find": "Unknown"}})")->error->cat_find,
              "Unknown");
    EXPECT_FALSE(mapped<UploadingSettingsResponse>(R"({"error": {"cat_find": "Unknown"}})")->error);

    // A gender starts out unselected, in contrast to the styles below.
    const auto genders = mapped<GendersResponse>(R"({"genders": [{"gender_id": "men", "gender_name": "Man"}]})");
    ASSERT_EQ(genders->genders->size(), 1U);
    EXPECT_EQ(genders->genders->at(0)->gender_id, "men");
    EXPECT_EQ(genders->genders->at(0)->gender_name, "Man");
    EXPECT_FALSE(genders->genders->at(0)->isSelected);

    const auto styles = mapped<CategoriesResponse>(
        R"({"categories": [{"category_id": "101", "category_name": "Knight", "category_image": "http://h/k.png"}]})");
    ASSERT_EQ(styles->categories->size(), 1U);
    const auto& style = *styles->categories->at(0);
    EXPECT_EQ(style.category_id, "101");
    EXPECT_EQ(style.category_name, "Knight");
    EXPECT_EQ(style.category_image, "http://h/k.png");
    // The JSON has no such key: a freshly mapped style starts out selected, so changing this
    // initial value changes which styles are chosen before any input.
    EXPECT_TRUE(style.isSelected);
}

TEST(ImageToolReplyModels, mapBothWallpaperFamiliesWithTheirImageStatuses) {
    // Wallpaper images lie directly under "results", without the category level that orders have.
    // Each image has its own status: the order is "done" although its second image is "failed".
    constexpr std::string_view wallpaper = R"({"text2img_id": 5001, "status": "done", "status_log": "process > done",
        "left_min": 0, "left_text": "0 min",
        "results": {"imgs": [{"status": "done", "url": "http://h/w1.jpg", "size": "900"},
                             {"status": "failed", "url": "http://h/w2.jpg", "size": "800"}]}})";
    // As with orders, the creation reply has the id as text and the information replies have it as
    // a number: "5001" here, 5001 below.
    const auto created = mapped<CreateNewWallpaperResponse>(R"({"status": "ok", "text2img_id": "5001"})");
    EXPECT_EQ(created->text2img_id, "5001");

    // A single wallpaper order comes under "text2img" and the list under "text2imgs"; the same
    // fixture is put into both, so the two replies must map an order alike.
    const auto single = mapped<WallpaperOrderInfoResponse>(R"({"status": "ok", "text2img": )" +
                                                           std::string(wallpaper) + "}");
    ASSERT_TRUE(single->text2img && single->text2img->results && single->text2img->results->imgs);
    EXPECT_EQ(single->text2img->text2img_id, 5001);
    EXPECT_EQ(single->text2img->left_text, "0 min");
    EXPECT_EQ(single->text2img->results->imgs->at(1)->status, "failed");

    const auto list = mapped<WallpaperOrdersInfoResponse>(R"({"status": "ok", "text2imgs": [)" +
                                                          std::string(wallpaper) + "]}");
    ASSERT_TRUE(list->text2imgs);
    const auto& order = *list->text2imgs->at(0);
    EXPECT_EQ(order.text2img_id, 5001);
    EXPECT_EQ(order.status, "done");
    EXPECT_EQ(order.status_log, "process > done");
    EXPECT_EQ(order.left_min, 0);
    const auto& images = *order.results->imgs;
    ASSERT_EQ(images.size(), 2U);
    EXPECT_EQ(images[0]->url, "http://h/w1.jpg");
    EXPECT_EQ(images[0]->size, "900");
    EXPECT_EQ(images[1]->status, "failed");
}

TEST(ImageToolReplyModels, mapEnhanceAndSearchReplies) {
    // Used both as an entry of "list" and as the object under "upscale", the two places where
    // enhance replies carry an order.
    constexpr std::string_view upscale = R"({"upscale_id": 9001, "status": "done", "status_log": "process > done",
        "results": {"imgs": [{"url": "http://h/e.jpg", "size": "4096"}]}})";
    EXPECT_EQ(mapped<UploadEnhanceImageResponse>(R"({"upscale_id": "9001"})")->upscale_id, "9001");

    const auto list = mapped<EnhanceOrdersResponse>("{\"list\": [" + std::string(upscale) + "]}");
    ASSERT_TRUE(list->list);
    const auto& order = *list->list->at(0);
    EXPECT_EQ(order.upscale_id, 9001);
    EXPECT_EQ(order.status, "done");
    EXPECT_EQ(order.status_log, "process > done");
    const auto& image = *order.results->imgs->at(0);
    EXPECT_EQ(image.url, "http://h/e.jpg");
    EXPECT_EQ(image.size, "4096");
    EXPECT_FALSE(image.isDownloaded);

    const auto check = mapped<EnhanceCheckGenerationResponse>("{\"upscale\": " + std::string(upscale) + "}");
    ASSERT_TRUE(check->upscale);
    EXPECT_EQ(check->upscale->results->imgs->at(0)->url, "http://h/e.jpg");

    // The three images cover the flag given as false, given as true and left out; the last two
    // also lack an address.
    const auto search = mapped<SearchAIResponse>(
        R"({"images": [{"id": "a1", "src": "http://h/s.jpg", "nsfw": false}, {"id": "a2", "nsfw": true},
                       {"id": "a3"}]})");
    ASSERT_EQ(search->images->size(), 3U);
    EXPECT_EQ(search->images->at(0)->id, "a1");
    EXPECT_EQ(search->images->at(0)->src, "http://h/s.jpg");
    EXPECT_EQ(search->images->at(0)->nsfw, false);
    EXPECT_EQ(search->images->at(1)->nsfw, true);
    EXPECT_FALSE(search->images->at(2)->nsfw);
    EXPECT_FALSE(search->images->at(0)->isDownloaded);
}

TEST(ImageToolReplyModels, enhancedImagesAreEqualByAddressOnly) {
    // Only the address decides: another size keeps two images equal, another address does not. A
    // missing address differs from a present one, and two missing addresses are equal whatever the
    // sizes.
    const auto image = mapped<EnhanceOrdersImages>(R"({"url": "http://h/e.jpg", "size": "1"})");
    EXPECT_EQ(*image, *mapped<EnhanceOrdersImages>(R"({"url": "http://h/e.jpg", "size": "2"})"));
    EXPECT_NE(*image, *mapped<EnhanceOrdersImages>(R"({"url": "http://h/f.jpg", "size": "1"})"));
    EXPECT_NE(*image, *mapped<EnhanceOrdersImages>(R"({"size": "1"})"));
    EXPECT_EQ(*mapped<EnhanceOrdersImages>("{}"), *mapped<EnhanceOrdersImages>(R"({"size": "1"})"));
}

TEST(InfoResponse, namesTheOnboardingFlowByItsExactText) {
    // Five rows give the exact names. The others fall back to the basic flow: wrong case, a space
    // before or after, empty text, a number instead of text, and no key. Nothing is trimmed or
    // folded to lower case before the comparison.
    const std::pair<std::string_view, BoardInstructor> cases[] = {
        {R"({"status": "ok", "r_id": 1, "onboarding": "on_video"})", BoardInstructor::on_video},
        {R"({"onboarding": "on_animated"})", BoardInstructor::on_animated},
        {R"({"onboarding": "on_mil"})", BoardInstructor::on_mil},
        {R"({"onboarding": "on_black"})", BoardInstructor::on_black},
        {R"({"onboarding": "on_basic"})", BoardInstructor::on_basic},
        {R"({"onboarding": "ON_VIDEO"})", BoardInstructor::on_basic},
        {R"({"onboarding": " on_video"})", BoardInstructor::on_basic},
        {R"({"onboarding": "on_video "})", BoardInstructor::on_basic},
        {R"({"onboarding": ""})", BoardInstructor::on_basic},
        {R"({"onboarding": 3})", BoardInstructor::on_basic},
        {R"({"status": "ok"})", BoardInstructor::on_basic},
    };
    for (const auto& [json, instructor] : cases) {
        EXPECT_EQ(mapped<InfoResponse>(json)->boardInstructor(), instructor) << json;
    }
    const auto info = mapped<InfoResponse>(R"({"status": "ok", "r_id": 7, "onboarding": "on_mil"})");
    EXPECT_EQ(info->status, "ok");
    EXPECT_EQ(info->r_id, 7);
    EXPECT_EQ(rawValue(BoardInstructor::on_black), "on_black");
    // The lookup by name gives nothing for an unknown text; falling back to the basic flow is the
    // doing of boardInstructor().
    EXPECT_FALSE(boardInstructorNamed("on_unknown"));
}
