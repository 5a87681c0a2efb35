/*
 * Checks the style screen from the tiles it shows to the requests that reach the test server. A
 * test fills the list service, opens the screen directly or by way of the gender screen, taps
 * tiles and Continue, then compares the tiles, the screens on the stack, the requests and the
 * order's status on the server. Faults injected at an endpoint stand for failed or odd replies.
 * Where nothing should appear, letRequestsEnd() must run before the checks, or they would pass too
 * early.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Assemblys/Modules/UploadSettings/UploadSettingsAssembly.h"
#include "Assemblys/Modules/UploadSettings/tests/OrderChoiceScreen.h"
#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesAssembly.h"
#include "Dispatch/MainRunLoop.h"
#include "Harness/WaitUntil.h"
#include "UIKit/UIImageView.h"

using standin::Endpoint;
using standin::Fault;

namespace {
// Both lists hold "Astronaut", "Cyberpunk" and "Explorer", so only comparing a whole list tells
// the two apart.
const std::vector<std::string> menStyles{"Knight", "Astronaut", "Cyberpunk", "Viking", "Noir detective", "Explorer"};
const std::vector<std::string> femaleStyles{"Elf queen", "Astronaut", "Cyberpunk",
                                            "Art nouveau", "Film star", "Explorer"};

class StyleScreen : public OrderChoiceScreen {
protected:
    using OrderChoiceScreen::OrderChoiceScreen;

    void open(const std::string& gender, const std::string& orderId = "1001") {
        push<UploadSettingsStylesAssembly>([&](UploadSettingsStylesModuleInput& input) {
            input.setGender(gender);
            input.setOrderId(orderId);
        });
    }

    // The visible tiles in grid order.
    std::vector<platform::VisibleRow> tiles() {
        auto shown = driver.visibleRows("collectionView");
        // Sorting by row lets a tile's number serve as its position in the result.
        std::ranges::sort(shown, {}, [](const platform::VisibleRow& tile) { return tile.indexPath.row; });
        return shown;
    }

    std::vector<std::string> tileNames() {
        std::vector<std::string> names;
        // front() relies on every tile showing at least its name.
        for (const auto& tile : tiles()) names.push_back(tile.texts.front());
        return names;
    }

    // Whether the tile's check mark is the chosen one (its picture, once loaded, is the other image it shows).
    bool isChosen(int tile) {
        // at() throws for a tile that is not visible, so the test fails instead of reading past
        // the end.
        const auto images = tiles().at(static_cast<std::size_t>(tile)).images;
        return std::ranges::find(images, "settingsSelectedStyles") != images.end();
    }

    void tapTiles(const std::vector<int>& tiles) {
        // Each entry is one toggle, so a number given twice leaves its tile as it was.
        for (const int tile : tiles) driver.tap("collectionView@" + std::to_string(tile));
    }

    // Lets the replies on their way arrive, then lets the order steps' 4 s pass on the clock: whatever the
    // requests lead to has happened.
    void letRequestsEnd() {
        // Work goes before the clock: the other way round, a step could time out while its reply
        // was only waiting to be delivered.
        driver.letWorkFinish();
        driver.advance(5);
    }

    // The endpoints of the requests the maker's server received, the tiles' pictures left out.
    std::vector<Endpoint> sentSteps() const {
        std::vector<Endpoint> steps;
        for (const auto& request : server.requests()) {
            // Picture loads come in their own number and time, which would upset an exact
            // comparison of the steps.
            if (request.endpoint != Endpoint::image) steps.push_back(request.endpoint);
        }
        return steps;
    }
};
}  // namespace

TEST_F(StyleScreen, aWalkFromTheGenderThroughTheStylesSubmitsTheOrderAndOpensItsWaitingScreen) {
    loadOptions();
    const auto orderId = orderWithPhotos(5);
    push<UploadSettingsAssembly>([&](UploadSettingsModuleInput& input) { input.setOrderId(orderId); });
    driver.tap("tableView@0");  // "Woman"
    driver.tap("continueButton");
    driver.waitFor("Pick Your Styles");
    EXPECT_EQ(tileNames(), femaleStyles);
    // Dark is set by hand, so the light style seen after the second Continue must come from the
    // newly opened style screen.
    master->setNavigationRootInterfaceStyle(UIUserInterfaceStyle::dark);
    driver.swipeBack();
    driver.tap("continueButton");
    driver.waitFor("Pick Your Styles");
    EXPECT_EQ(tabScreenStyle(), UIUserInterfaceStyle::light);
    EXPECT_EQ(driver.text("continueButton"), "Create Avatars");

    tapTiles({3, 1});  // "Art nouveau" and "Astronaut" off
    driver.tap("continueButton");
    driver.waitFor("GenerationTimeViewController");

    // One request of each kind, in this order: the information is asked for only after the styles
    // were answered.
    EXPECT_EQ(sentSteps(), (std::vector<Endpoint>{Endpoint::orderSelect, Endpoint::orderInfo}));
    const auto submitted = server.requests(Endpoint::orderSelect).front();
    EXPECT_EQ(submitted.path, "/step/order_select/" + orderId);
    EXPECT_EQ(submitted.queryValue("gender"), "female");
    // The six tiles start chosen as 201 to 206; positions 1 and 3 are off, which takes out 202 and
    // 204.
    EXPECT_EQ(submitted.queryValue("categories_list"), "201,203,205,206");
    EXPECT_EQ(submitted.queryValue("device_id"), deviceIdentifier());
    EXPECT_EQ(server.requests(Endpoint::orderInfo).front().path, "/step/order_info/" + orderId);
    EXPECT_EQ(screens(), (std::vector<std::string>{"FrameTestViewController", "UploadSettingsViewController",
                                                   "UploadSettingsStylesViewController",
                                                   "GenerationTimeViewController"}));
    EXPECT_EQ(order_steps::statusOf(orderId), "selected");
    // The style belongs to the navigation root, so the screen opened last decides it.
    EXPECT_EQ(tabScreenStyle(), UIUserInterfaceStyle::dark);  // the waiting screen's
}

TEST_F(StyleScreen, menShowsTheMenStylesAndEveryOtherGenderTextTheFemaleOnes) {
    loadOptions();
    // The comparison with "men" is exact: a capital letter or a leading space already leads to the
    // female list.
    const std::pair<const char*, const std::vector<std::string>*> cases[] = {
        {"men", &menStyles}, {"female", &femaleStyles}, {"other", &femaleStyles},
        {"Men", &femaleStyles}, {" men", &femaleStyles}, {"", &femaleStyles},
    };
    for (const auto& [gender, expected] : cases) {
        // Each pass pushes one more style screen over the earlier ones.
        open(gender);
        EXPECT_EQ(tileNames(), *expected) << "gender '" << gender << "'";
    }
}

TEST_F(StyleScreen, aTileTogglesOnlyHereAndTheChoiceIsSentInGridOrder) {
    loadOptions();
    const auto orderId = orderWithPhotos(5);
    open("men", orderId);
    EXPECT_TRUE(isChosen(0));  // every style starts chosen
    tapTiles({0, 1, 2, 3, 4, 5});
    EXPECT_FALSE(isChosen(0));
    tapTiles({4, 0, 2, 2, 2});  // chosen in another order than the grid's; one toggled twice more
    EXPECT_TRUE(isChosen(0));
    EXPECT_FALSE(isChosen(1));
    for (const auto& section : uploadService()->uploadItems()) {
        // The presenter toggles copies, so the service's styles all remain chosen. Gender options
        // are left out of the check because not all of them are chosen.
        for (const auto& item : section.items) EXPECT_TRUE(item.isSelected || item.isGender) << item.title;
    }

    driver.tap("continueButton");
    driver.waitFor("GenerationTimeViewController");
    // Tile 2 goes on, off and on again, so tiles 0, 2 and 4 are chosen; grid order sends 101 first
    // although tile 4 was tapped first.
    EXPECT_EQ(server.requests(Endpoint::orderSelect).front().queryValue("categories_list"), "101,103,105");
    EXPECT_EQ(server.requests(Endpoint::orderSelect).front().queryValue("gender"), "men");
}

TEST_F(StyleScreen, withoutStylesTheRequestGoesWithAnEmptyListAndTheServersRefusalIsAnAlert) {
    useOptions({});  // the options never loaded: an empty grid
    const auto orderId = orderWithPhotos(5);
    open("other", orderId);
    EXPECT_TRUE(tileNames().empty());
    driver.tap("continueButton");
    driver.waitFor("OK");
    EXPECT_TRUE(driver.find("Choose at least one style"));
    driver.tapAlertAction("OK");
    driver.waitUntilGone("OK");

    // The refusal ends the chain, so the order's information is not requested.
    EXPECT_EQ(sentSteps(), std::vector<Endpoint>{Endpoint::orderSelect});
    // The app does not hold back an empty choice; it is the server that turns it down.
    EXPECT_EQ(server.requests(Endpoint::orderSelect).front().queryValue("categories_list"), "");
    EXPECT_EQ(screens().back(), "UploadSettingsStylesViewController");
    EXPECT_EQ(order_steps::statusOf(orderId), "uploading");
}

TEST_F(StyleScreen, theStyleReplyIsJudgedByItsStatusAloneAndAnOrderlessInformationShowsNothing) {
    loadOptions();
    const auto orderId = orderWithPhotos(5);
    open("men", orderId);

    // "error" without the error object: the alert has an empty title.
    server.injectFault(Endpoint::orderSelect, Fault::reply(R"({"status":"error"})").times(1));
    driver.tap("continueButton");
    driver.waitFor("OK");
    // The alert must not show the server's usual refusal, since this reply carried no text.
    EXPECT_EQ(driver.dumpText().find("Choose at least one style"), std::string::npos);
    driver.tapAlertAction("OK");
    driver.waitUntilGone("OK");
    // Status "error" stops the chain even without an error object.
    EXPECT_TRUE(server.requests(Endpoint::orderInfo).empty());

    // Any other status, or none, goes on to the order's information; information without the order shows nothing.
    std::size_t informationRequests = 0;
    // "{}" has no status at all, which is not "error" either, so it counts as accepted.
    for (const char* reply : {R"({"status":"accepted"})", "{}"}) {
        server.injectFault(Endpoint::orderSelect, Fault::reply(reply).times(1));
        // The reply is valid but has no order, so showGeneration returns before the router is
        // reached.
        server.injectFault(Endpoint::orderInfo, Fault::reply(R"({"status":"ok"})").times(1));
        driver.tap("continueButton");
        letRequestsEnd();
        // Each pass adds exactly one request: the total is 1 after the first reply and 2 after the
        // second.
        EXPECT_EQ(server.requests(Endpoint::orderInfo).size(), ++informationRequests) << reply;
        EXPECT_FALSE(driver.find("OK")) << reply;
        EXPECT_EQ(screens().back(), "UploadSettingsStylesViewController") << reply;
    }
    // The injected replies took the place of the server's own handling, so the order was not
    // marked as selected.
    EXPECT_EQ(order_steps::statusOf(orderId), "uploading");
}

// libcurl sends a request again once when the kept-alive connection it reused is closed without an answer, so a
// fault stays on its endpoint until the request has ended.
TEST_F(StyleScreen, aFailedRequestShowsNothingAndLeavesTheScreenAndTheOrderAsTheRequestsLeftThem) {
    loadOptions();
    // The first three end with an error, while the last ends only when the 4 s limit passes on the
    // test's clock.
    const std::pair<const char*, Fault> faults[] = {
        {"transport error", Fault::dropConnection()},
        {"status 500", Fault::status(500)},
        {"body not JSON", Fault::notJson()},
        {"no answer in 4 s", Fault::noAnswer()},
    };
    // The style request fails: the order stays unsubmitted, and Continue sends it again.
    const auto orderId = orderWithPhotos(5);
    open("men", orderId);
    // Turning one tile off leaves a mark by which each pass can tell that the choice survived the
    // failure.
    tapTiles({0});
    for (const auto& [name, fault] : faults) {
        const auto sentBefore = server.requests(Endpoint::orderSelect).size();
        server.injectFault(Endpoint::orderSelect, fault);
        driver.tap("continueButton");
        letRequestsEnd();
        server.removeFault(Endpoint::orderSelect);
        // Greater than, not exactly one more, because a dropped connection may bring the same
        // request twice.
        EXPECT_GT(server.requests(Endpoint::orderSelect).size(), sentBefore) << name;
        EXPECT_TRUE(server.requests(Endpoint::orderInfo).empty()) << name;
        EXPECT_FALSE(driver.find("OK")) << name;
        EXPECT_EQ(screens().back(), "UploadSettingsStylesViewController") << name;
        EXPECT_FALSE(isChosen(0)) << name;
    }
    EXPECT_EQ(order_steps::statusOf(orderId), "uploading");

    // The order's information fails after the order was submitted: the screen stays as it was.
    for (const auto& [name, fault] : faults) {
        // Each pass needs a fresh order, since the style step succeeds here and leaves the order
        // selected.
        const auto submittedId = orderWithPhotos(5);
        open("men", submittedId);
        server.injectFault(Endpoint::orderInfo, fault);
        driver.tap("continueButton");
        letRequestsEnd();
        server.removeFault(Endpoint::orderInfo);
        EXPECT_EQ(server.requests(Endpoint::orderSelect).size(), 1u) << name;
        // Only the presence of a request is checked, as a dropped connection may have it sent
        // twice.
        EXPECT_FALSE(server.requests(Endpoint::orderInfo).empty()) << name;
        EXPECT_FALSE(driver.find("OK")) << name;
        EXPECT_EQ(screens().back(), "UploadSettingsStylesViewController") << name;
        // The failed second step does not undo the first: the server keeps the order as selected
        // although no waiting screen opened.
        EXPECT_EQ(order_steps::statusOf(submittedId), "selected") << name;
    }
}

TEST_F(StyleScreen, closingReturnsToTheOrderList) {
    loadOptions();
    // The gender screen lies beneath, so closing by a single step back would leave it in
    // screens().
    push<UploadSettingsAssembly>([](UploadSettingsModuleInput&) {});
    open("men");
    driver.tap("closeButton");
    driver.waitUntilGone("UploadSettingsStylesViewController");
    EXPECT_EQ(screens(), std::vector<std::string>{"FrameTestViewController"});
}

TEST_F(StyleScreen, aTileWithoutAPictureAddressShowsItsNameAndCheckMarkOnly) {
    useOptions({{"Styles",
                 {{"Drawn", true, "1", false, "not an address", true},
                  {"Pictured", true, "2", false, server.serverRoot() + "img/style-2_256x256.png", true}}}});
    open("other");
    EXPECT_EQ(tileNames(), (std::vector<std::string>{"Drawn", "Pictured"}));
    // configure sets the name and the check mark before it looks at the address, so this tile has
    // both.
    EXPECT_TRUE(isChosen(0));
    const auto picture = [&](int tile) {
        return std::dynamic_pointer_cast<UIImageView>(
                   driver.find("collectionView@" + std::to_string(tile) + " > styleImageView"))
            ->image();
    };
    // Waiting for the second tile's picture gives the first tile time as well, so its missing
    // image is not just a late one. Without that picture the next check would prove nothing, hence
    // the ASSERT.
    ASSERT_TRUE(harness::waitUntil(driver, [&] { return picture(1) != nullptr; }));
    EXPECT_FALSE(picture(0));
}

namespace {
class SmallPhoneStyleScreen : public StyleScreen {
protected:
    // The device goes in through the base constructor; smallPhone() is static because it runs
    // before the fixture exists.
    SmallPhoneStyleScreen() : StyleScreen(smallPhone()) {}
    static harness::AppOptions smallPhone() {
        harness::AppOptions options;
        options.device = "phone-667";
        return options;
    }
};
}  // namespace

TEST_F(SmallPhoneStyleScreen, threeTilesFillARowOfTheNarrowestPhone) {
    loadOptions();
    open("men");
    // (375 - 16 - 16 - 2 x 8) / 3 = 109 points.
    EXPECT_EQ(driver.find("collectionView@0")->frame().size, (CGSize{109, 144}));
    // The third tile starts at 16 + 2 x 117 = 250 and ends at 359, which leaves the right inset of
    // 16 in a width of 375.
    EXPECT_EQ(driver.find("collectionView@2")->frame().origin.x, 16 + 2 * (109 + 8));
}
