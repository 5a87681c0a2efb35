#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "Common/Network/OrderReplyModels.h"
#include "Common/Network/Providers.h"
#include "Common/Network/RequestValues.h"
#include "Common/Network/tests/StandinTest.h"
#include "Foundation/VendorIdentifier.h"
#include "TestSupport/EnvironmentScope.h"

using standin::Endpoint;

namespace {

// Filler instead of a real picture: bytes('x', 10) is ten times 'x'. That is enough because the
// tests compare bytes and never decode them.
JPEGData bytes(char fill, std::size_t count) { return JPEGData(count, static_cast<std::uint8_t>(fill)); }

// One multipart part as it should arrive; its content type is not listed because the test expects
// image/jpeg for them all.
struct ExpectedPart {
    std::string name;
    std::string fileName;
    JPEGData bytes;
};

// A target together with the request it should cause. Empty parts mean more than no files: the
// test then expects a JSON content type and an empty body.
struct WireCase {
    std::string name;
    ServerAPI target;
    Endpoint endpoint;
    std::string method;
    std::string hostPrefix;  // before the server's domain
    // Path and query exactly as sent: the parameters are in alphabetical order and
    // percent-encoded, so "101,102" becomes 101%2C102 and "red cat" becomes red%20cat.
    std::string requestTarget;
    std::vector<ExpectedPart> parts;
};

// The expected lang=de of the categories comes from the LANGUAGE set by the fixture, whereas the
// gender target is given "de" directly. In the single upload, photo number "2" decides both the
// host prefix "s2." and the part name "img_2"; its file name has no extension, unlike those of the
// joint upload.
std::vector<WireCase> everyCase() {
    // Each index gives its own letter and length, so swapped or shortened photos show up: photo(0)
    // is 100 times 'a', photo(2) is 120 times 'c'.
    const auto photo = [](int index) { return bytes(static_cast<char>('a' + index), 100 + 10 * index); };
    return {
        {"gender", ServerAPI::gender({"de"}), Endpoint::genderJson, "GET", "", "/step/gender_json?lang=de", {}},
        {"categories", ServerAPI::categories({"men"}), Endpoint::categoriesJson, "GET", "",
         "/step/categories_json?gender=men&lang=de", {}},
        {"uploadPhotos", ServerAPI::uploadPhotos({{photo(0), photo(1), photo(2)}, "D-1", "7"}), Endpoint::uploadImg,
         "POST", "", "/step/upload_img/7?device_id=D-1",
         {{"img_0", "user_photo_0.jpeg", photo(0)},
          {"img_1", "user_photo_1.jpeg", photo(1)},
          {"img_2", "user_photo_2.jpeg", photo(2)}}},
        {"uploadSettings", ServerAPI::uploadSettings({"men", "D-1", "7", "101,102"}), Endpoint::orderSelect, "POST",
         "", "/step/order_select/7?categories_list=101%2C102&device_id=D-1&gender=men", {}},
        {"loadOrderInfo", ServerAPI::loadOrderInfo({"123", "D-1"}), Endpoint::orderInfo, "GET", "",
         "/step/order_info/123?device_id=D-1", {}},
        {"newOrder", ServerAPI::newOrder({"D-1"}), Endpoint::orderNew, "POST", "", "/step/order_new?device_id=D-1", {}},
        {"uploadOnePhoto", ServerAPI::uploadOnePhoto({"D-1", "7", "2", photo(5)}), Endpoint::uploadImgOne, "POST",
         "s2.", "/step/upload_img_one/7?device_id=D-1", {{"img_2", "user_photo_2", photo(5)}}},
        {"checkUploadedPhoto", ServerAPI::checkUploadedPhoto({"7", "D-1"}), Endpoint::uploadImgFinish, "POST", "",
         "/step/upload_img_finish/7?device_id=D-1", {}},
        {"clearOrderPhotos", ServerAPI::clearOrderPhotos({"7", "D-1"}), Endpoint::uploadImgClear, "POST", "",
         "/step/upload_img_clear/7?device_id=D-1", {}},
        {"ordersInfo", ServerAPI::ordersInfo({"D-1"}), Endpoint::ordersInfo, "GET", "",
         "/step/orders_info/?device_id=D-1", {}},
        {"createNewWallpaper", ServerAPI::createNewWallpaper({"D-1", "red cat", 10}), Endpoint::text2imgNew, "POST",
         "", "/index/text2img_new?count=10&device_id=D-1&prompt=red%20cat", {}},
        {"loadWallpaperInfo", ServerAPI::loadWallpaperInfo({"5001", "D-1"}), Endpoint::text2imgInfo, "GET", "",
         "/index/text2img_info/5001?device_id=D-1", {}},
        {"loadWallpapersOrders", ServerAPI::loadWallpapersOrders({"D-1"}), Endpoint::text2imgsInfo, "GET", "",
         "/index/text2imgs_info/?device_id=D-1", {}},
        {"searchAI", ServerAPI::searchAI({"red cat"}), Endpoint::search, "GET", "", "/api/v1/search?q=red%20cat", {}},
        {"uploadEnhance", ServerAPI::uploadEnhance({photo(7), "D-1"}), Endpoint::upscaleNew, "POST", "",
         "/upscale/new?device_id=D-1", {{"img_enhance", "user_photo_enhance", photo(7)}}},
        {"loadEnhanceOrders", ServerAPI::loadEnhanceOrders({"D-1"}), Endpoint::upscaleGetList, "GET", "",
         "/upscale/get_list?device_id=D-1", {}},
        {"checkEnhanceOrderInfo", ServerAPI::checkEnhanceOrderInfo({"9001", "D-1"}), Endpoint::upscaleGetInfo, "GET",
         "", "/upscale/get_info/9001?device_id=D-1", {}},
    };
}

// Whatever the reply, the request has gone out once its result is back.
template <class Target>
void sendAndWait(const RequestProvider<Target>& provider, const Target& target) {
    // Shared with the callback, since a reply may still arrive after the wait below has given up
    // and this function has returned.
    auto done = std::make_shared<bool>(false);
    provider.request(target, [done](TransportResult) { *done = true; });
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return *done; }));
}

class ServerAPIWireTest : public StandinTest {
protected:
    // Only the language part of de_DE reaches the query, as lang=de.
    test_support::EnvironmentScope language{"LANGUAGE", "de_DE"};
};

}  // namespace

TEST_F(ServerAPIWireTest, everyCaseReachesItsAddressWithItsMethodQueryPartsAndContentType) {
    for (const auto& expected : everyCase()) {
        SCOPED_TRACE(expected.name);
        standin.clearRequests();
        sendAndWait(apiProvider(), expected.target);
        const auto received = standin.requests();
        // A failed ASSERT ends the whole test, so the cases after it are not run; the EXPECT lines
        // let the loop go on.
        ASSERT_EQ(received.size(), 1U);
        const auto& request = received[0];
        EXPECT_EQ(request.endpoint, expected.endpoint);
        EXPECT_EQ(request.method, expected.method);
        // With the prefix "s2." the expected host is "s2.localhost:" and the port; with an empty
        // prefix it is the plain host.
        EXPECT_EQ(request.host, expected.hostPrefix + host());
        EXPECT_EQ(request.target, expected.requestTarget);

        // Exactly one value is required, so a multipart request must not carry the JSON type next
        // to its own.
        const auto contentTypes = request.headerValues("Content-Type");
        ASSERT_EQ(contentTypes.size(), 1U);
        if (expected.parts.empty()) {
            // Parameters only ever travel in the query: not even a POST has a body.
            EXPECT_EQ(contentTypes[0], "application/json");
            EXPECT_TRUE(request.body.empty());
            EXPECT_TRUE(request.parts.empty());
            continue;
        }
        // The multipart body's own Content-Type, which names its boundary, stands in for the JSON one.
        EXPECT_TRUE(contentTypes[0].starts_with("multipart/form-data; boundary=")) << contentTypes[0];
        // Checked before the loop, which indexes both lists with the same position.
        ASSERT_EQ(request.parts.size(), expected.parts.size());
        for (std::size_t index = 0; index < expected.parts.size(); ++index) {
            const auto& part = request.parts[index];
            EXPECT_EQ(part.name, expected.parts[index].name);
            EXPECT_EQ(part.fileName, expected.parts[index].fileName);
            EXPECT_EQ(part.contentType, "image/jpeg");
            // The received bytes are held as a string, so the expected ones are converted for the
            // comparison.
            EXPECT_EQ(part.bytes, std::string(expected.parts[index].bytes.begin(), expected.parts[index].bytes.end()));
        }
    }
}

TEST_F(ServerAPIWireTest, theTenthPhotoGoesToHostS10) {
    // A number with two digits shows that it is used whole, giving "s10." and "img_10" rather than
    // just its first digit.
    sendAndWait(apiProvider(), ServerAPI::uploadOnePhoto({"D-1", "1001", "10", bytes('x', 10)}));
    const auto received = standin.requests(Endpoint::uploadImgOne);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].host, "s10." + host());
    EXPECT_EQ(received[0].parts.at(0).name, "img_10");
}

TEST_F(ServerAPIWireTest, theStyleOptionsAskInTheLanguageOfTheMomentOfEachRequest) {
    sendAndWait(apiProvider(), ServerAPI::categories({"female"}));
    // Changed between two otherwise identical requests: if the language were kept from the first
    // one, the second would still ask for "de".
    language.set("fr_FR");
    sendAndWait(apiProvider(), ServerAPI::categories({"female"}));
    const auto received = standin.requests(Endpoint::categoriesJson);
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0].queryValue("lang"), "de");
    EXPECT_EQ(received[1].queryValue("lang"), "fr");
    language.set(std::nullopt);
    // With LANGUAGE gone, the other locale variables could still supply a language from the
    // machine running the test. Clearing two and setting LANG to "C" leaves none, and the code
    // then falls back to "en".
    test_support::EnvironmentScope noLocale("LC_ALL", std::nullopt), noMessages("LC_MESSAGES", std::nullopt),
        noLang("LANG", "C");
    EXPECT_EQ(currentLanguageCode(), "en");
}

TEST_F(ServerAPIWireTest, theStartupInformationGoesToStepSubscriptionInfoWithoutQuery) {
    // The only test here that goes through the tracking provider; the target takes no parameters,
    // and the expected address ends without a question mark.
    sendAndWait(trackingProvider(), TrackingAPI::info());
    const auto received = standin.requests();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].endpoint, Endpoint::subscriptionInfo);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].host, host());
    EXPECT_EQ(received[0].target, "/step/subscription_info");
    EXPECT_EQ(received[0].headerValues("Content-Type"), std::vector<std::string>{"application/json"});
}

TEST_F(ServerAPIWireTest, theDeviceIdentifierIsTheVendorIdentifierForTheWholeRun) {
    const auto vendor = vendorIdentifier();
    ASSERT_TRUE(vendor);
    EXPECT_EQ(deviceIdentifier(), vendor->uuidString());
    // Compares addresses, not texts: both calls must return a reference to the same stored string.
    EXPECT_EQ(&deviceIdentifier(), &deviceIdentifier());

    // Waits for a successful reply before the list is requested; the loop below then checks that
    // both requests carried the same identifier.
    const auto order = send<NewOrderResponse>(apiProvider(), ServerAPI::newOrder({deviceIdentifier()}));
    ASSERT_TRUE(order.value());
    send<OrdersInfoResponse>(apiProvider(), ServerAPI::ordersInfo({deviceIdentifier()}));
    for (const auto& request : standin.requests()) EXPECT_EQ(request.queryValue("device_id"), vendor->uuidString());
}

// Whether two threads that ask for the shared provider at the same time, before anyone else, get the same one.
bool bothThreadsGetOneProvider() {
    // Each thread writes its own slot, and both are joined before the slots are read, so the array
    // needs no lock.
    std::array<const RequestProvider<ServerAPI>*, 2> seen{};
    std::thread first([&] { seen[0] = &apiProvider(); });
    std::thread second([&] { seen[1] = &apiProvider(); });
    first.join();
    second.join();
    // The calling thread asks a third time, so a later call has to give the same provider as the
    // first two.
    return seen[0] == seen[1] && seen[0] == &apiProvider();
}

bool withoutVendorIdentifierTheDeviceIdentifierIsEmpty() {
    // Must come before the first call of deviceIdentifier(), which keeps its value for the rest of
    // the process.
    platform::Settings::shared().override("vendor-identifier", "none");
    return deviceIdentifier().empty();
}

// Each of these runs in a process of its own, where nothing has made the value yet.
TEST(RequestValuesDeathTest, aDeviceWithoutVendorIdentifierSendsTheEmptyText) {
    // The child's exit code carries the result, 0 for success, and the empty pattern accepts any
    // error output. GoogleTest runs suites whose names end in DeathTest first, so the ordinary
    // tests of this program have not made the value before the child starts; keep that ending when
    // renaming.
    EXPECT_EXIT(std::exit(withoutVendorIdentifierTheDeviceIdentifierIsEmpty() ? 0 : 1), testing::ExitedWithCode(0),
                "");
}

// Relies on the same early run in a child process: once the provider exists, two threads asking
// for it would no longer compete to make it.
TEST(ProvidersDeathTest, theSharedProviderIsMadeOnceWhenTwoThreadsAskFirst) {
    EXPECT_EXIT(std::exit(bothThreadsGetOneProvider() ? 0 : 1), testing::ExitedWithCode(0), "");
}
