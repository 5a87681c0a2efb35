// The option lists, the start-up information and the step/site page.
#include "StandinClient.h"

namespace standin::testing {
namespace {

using nlohmann::json;

using OptionsTest = StandinTest;

TEST_F(OptionsTest, GendersAreNamedInTheAskedLanguage) {
    // Besides exact codes, the cases cover a regional one, where "fr-CA" has to give the French
    // names, and the unknown "xx", which falls back to English.
    const struct {
        std::string lang;
        std::string female;
        std::string male;
    } cases[] = {{"en", "Woman", "Man"},
                 {"de", "Frau", "Mann"},
                 {"fr-CA", "Femme", "Homme"},
                 {"", "Woman", "Man"},
                 {"xx", "Woman", "Man"}};
    for (const auto &[lang, female, male] : cases) {
        const json reply = client.getJson("/step/gender_json?lang=" + lang);
        // nlohmann/json turns a list of pairs that start with a string into an object, so these
        // braces spell an object whose genders key holds an array of two objects. Note that the
        // ids are "female" and "men".
        const json expected{
            {"genders",
             {{{"gender_id", "female"}, {"gender_name", female}}, {{"gender_id", "men"}, {"gender_name", male}}}}};
        EXPECT_EQ(reply, expected) << lang;
    }
}

TEST_F(OptionsTest, StylesComePerGenderWithPicturesOnTheAskedHost) {
    // Asks by address instead of by name, so that the picture links have to repeat the host of the
    // request and not a fixed one.
    const json men = client.getJson("/step/categories_json?gender=men&lang=es", "127.0.0.1");
    ASSERT_EQ(men["categories"].size(), 6U);
    const json &knight = men["categories"][0];
    EXPECT_EQ(knight["category_id"], "101");
    EXPECT_EQ(knight["category_name"], "Caballero");
    EXPECT_EQ(knight["category_image"], "http://" + client.hostName("127.0.0.1") + "/img/style-101_256x256.png");
    for (const json &style : men["categories"]) {
        EXPECT_TRUE(style["category_id"].is_string());
        EXPECT_TRUE(style["category_name"].is_string());
        EXPECT_TRUE(style["category_image"].is_string());
    }

    const json female = client.getJson("/step/categories_json?gender=female&lang=en");
    ASSERT_EQ(female["categories"].size(), 6U);
    EXPECT_EQ(female["categories"][0]["category_id"], "201");
    // An unknown gender is no error: the reply has status 200 and an empty list.
    EXPECT_EQ(client.getJson("/step/categories_json?gender=robot&lang=en"), (json{{"categories", json::array()}}));

    // Fetches the very address listed for style 101 above, to show that the link leads to a
    // picture.
    auto picture = client.get("/img/style-101_256x256.png", "127.0.0.1");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
}

TEST_F(OptionsTest, StartupInformationNamesTheChosenOnboarding) {
    const json first = client.getJson("/step/subscription_info");
    EXPECT_EQ(first["status"], "ok");
    // The value sent before setOnboarding has been called.
    EXPECT_EQ(first["onboarding"], "on_basic");
    ASSERT_TRUE(first["r_id"].is_number_integer());

    // The name is passed on exactly as set: "On_Video " has to keep its capitals and its trailing
    // space.
    for (const std::string name : {"on_animated", "on_mil", "on_video", "on_black", "On_Video ", ""}) {
        standin.setOnboarding(name);
        EXPECT_EQ(client.getJson("/step/subscription_info")["onboarding"], name);
    }
    // nullopt removes the key from the reply instead of sending a null value.
    standin.setOnboarding(std::nullopt);
    EXPECT_FALSE(client.getJson("/step/subscription_info").contains("onboarding"));
}

TEST_F(OptionsTest, SitePageIsHtml) {
    auto page = client.get("/step/site");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(page->body.find("<html"), std::string::npos);
}

TEST_F(OptionsTest, UnknownAddressesAndWrongMethodsAreNotFound) {
    // All four requests are sent before the first pass of the loop. The replies are taken by
    // reference because an httplib Result cannot be copied.
    for (const auto &reply : {client.get("/step/nothing"), client.post("/step/gender_json"),
                              client.get("/step/order_new?device_id=phone"), client.get("/step/orders_info")}) {
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 404);
    }
    // A known path with the wrong method is filed under unknown too, so it does not count for the
    // endpoint that owns the path.
    EXPECT_EQ(standin.requests(Endpoint::unknown).size(), 4U);
}

}  // namespace
}  // namespace standin::testing
