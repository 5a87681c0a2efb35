/*
 * Tests the order list inside a tab screen, against a test server whose clock the driver moves. A
 * test usually makes orders through the API, counts the refreshes so far, opens the list or makes
 * it appear again, and waits for the refresh that follows before it reads rows or taps. The count
 * must be taken before the appearance, since the appearance itself sends the request. What the
 * list asks of the tab bar is read from the recorder in master.
 */
#include <gtest/gtest.h>

#include "Assemblys/Modules/Main/Common/MainCell.h"
#include "Assemblys/Modules/Main/View/MainViewController.h"
#include "Assemblys/Modules/PackPreview/View/PackPreviewViewController.h"
#include "BottomSheet/BottomSheetController.h"
#include "Common/Coordinators/MainCoordinator.h"
#include "Common/Network/MapResponse.h"
#include "Common/Network/Providers.h"
#include "Common/Network/RequestValues.h"
#include "Common/Network/ServerAPI.h"
#include "Common/Network/tests/WireTestSupport.h"
#include "Common/TabBarPresenter/CustomTabBarController.h"
#include "Harness/ScreenTest.h"
#include "ImageIO/ImageCodec.h"
#include "UIKit/UIWindow.h"

using standin::Endpoint;

namespace {
// The tab screen's side of the link, recording what the list asks of it.
class RecordingMaster final : public MasterViewControllerDelegate {
public:
    void setTabBarHidden(bool hidden) override { calls.push_back(hidden ? "hide" : "show"); }
    void setNavigationRootInterfaceStyle(UIUserInterfaceStyle style) override {
        // Any style other than dark is recorded as light.
        calls.push_back(style == UIUserInterfaceStyle::dark ? "dark" : "light");
    }
    // Kept in call order, so tests can check the sequence and not only what was asked.
    std::vector<std::string> calls;
};

// The Avatars flow, as its coordinator builds it, inside a tab screen of its own; the orders are made on the
// stand-in through the maker's API, as the avatar screens make them.
class MainScreen : public harness::ScreenTest {
protected:
    std::shared_ptr<RecordingMaster> master = std::make_shared<RecordingMaster>();
    std::shared_ptr<MainCoordinatorType> coordinator;
    std::shared_ptr<CustomTabBarController> tabs;
    std::shared_ptr<UIWindow> window;

    // Each call builds a new flow, tab screen and window in place of the last, so one test can
    // open the list many times. The recorder stays the same and goes on collecting.
    void openList() {
        coordinator = app.container()->resolve<MainCoordinatorAssembly>().build();
        coordinator->start();
        tabs = std::make_shared<CustomTabBarController>();
        // Set before the window shows, so the calls of the first appearance are recorded too.
        tabs->masterDelegate = master;
        tabs->setViewControllers({coordinator->toPresent()});
        window = std::make_shared<UIWindow>();
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        driver.settle();
    }

    // The list is the root of the stack, so this finds it even under a pushed screen. It needs
    // openList first and gives null if the root is of another class.
    std::shared_ptr<MainViewController> list() {
        return std::dynamic_pointer_cast<MainViewController>(coordinator->router()->navigationController()
                                                                 ->viewControllers()
                                                                 .front());
    }

    std::size_t refreshesSoFar() { return server.requests(Endpoint::ordersInfo).size(); }

    // Lets the refresh started by the list's appearance come back.
    void waitForRefresh(std::size_t requestsBefore) {
        // Waits for one request beyond the count: with 2 before, it waits for the third. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(server.waitForRequests(Endpoint::ordersInfo, requestsBefore + 1, std::chrono::seconds(30)));
        // The server having the request does not mean the reply was handled, so the clock and
        // pending work move on before rows are read.
        driver.advance(0.1);
        driver.letWorkFinish();
    }

    // Sends one request and blocks until its promise settles. An error is recorded as a test
    // failure without stopping the test, and the result is then null.
    template <JSONModel Model>
    std::shared_ptr<Model> send(ServerAPI target) {
        Promise<std::shared_ptr<Model>> reply(performRequest<Model>(apiProvider(), std::move(target)));
        waitUntilSettled(reply);
        if (!reply.value()) ADD_FAILURE() << reply.error()->description();
        return reply.value().value_or(nullptr);
    }

    std::string createOrder() {
        // A reply without an id gives an empty string.
        return send<NewOrderResponse>(ServerAPI::newOrder(NewOrderRequest{deviceIdentifier()}))->order_id.value_or("");
    }
    void uploadPhotos(const std::string& orderId, int count) {
        // One flat picture serves for each photo: 64 * 64 pixels of 4 bytes, 16,384 bytes all set
        // to 200.
        platform::Bitmap photo{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 200)};
        // Positions start at 1, so a count of 5 sends "1" to "5".
        for (int position = 1; position <= count; ++position) {
            send<UploadingPhotosResponse>(ServerAPI::uploadOnePhoto(UploadOnePhotoRequest{
                deviceIdentifier(), orderId, std::to_string(position), platform::ImageCodec::encodeJPEG(photo, 0.5)}));
        }
    }
    // Asks the server to check the photos sent. The tests rely on its answer depending on their
    // number: after 1 photo the order has failed, after 5 it can go on to the styles.
    void finishUpload(const std::string& orderId) {
        send<UploadingPhotosResponse>(
            ServerAPI::checkUploadedPhoto(CheckUploadedPhotoRequest{orderId, deviceIdentifier()}));
    }
    void chooseStyles(const std::string& orderId) {
        // Two ids in the list mean two styles, which is where the 8 images of a finished order
        // come from, 4 for each.
        send<UploadingSettingsResponse>(
            ServerAPI::uploadSettings(UploadSettingsRequest{"female", deviceIdentifier(), orderId, "201,202"}));
    }
    // An order submitted with two styles: "selected", then "process" after a minute, done (eight images) after 21.
    std::string submittedOrder() {
        // Leaves the order as "selected". Tests then move the clock: 61 s brings it to processing,
        // and 1261 s, which is 21 * 60 + 1, to its finished images.
        const auto id = createOrder();
        uploadPhotos(id, 5);
        finishUpload(id);
        chooseStyles(id);
        return id;
    }

    // Row 0 is the newest order, and its path reads "tableView@0 > titleLabel".
    std::string rowTitle(int row) { return driver.text("tableView@" + std::to_string(row) + " > titleLabel"); }
};
}  // namespace

TEST_F(MainScreen, withoutOrdersShowsTheEmptyStateThenTheNewestOrderFirstOnceTheyCome) {
    openList();
    EXPECT_EQ(driver.text("titleLabel"), "My Avatars");
    EXPECT_EQ(list()->title(), "Main");
    EXPECT_TRUE(list()->tableView->isHidden());
    EXPECT_FALSE(list()->noAvatarsStackView->isHidden());
    EXPECT_TRUE(driver.find("No avatars yet"));
    // Comparing the whole list also shows that opening the screen never hid the bar.
    EXPECT_EQ(master->calls, (std::vector<std::string>{"show", "dark"}));

    // Both orders are made behind the list's back, so it learns of them only through the next
    // refresh.
    submittedOrder();
    createOrder();
    driver.advance(1261);  // the first is done
    const auto before = server.requests(Endpoint::ordersInfo).size();
    list()->viewWillAppear(false);  // as a return to the tab does
    waitForRefresh(before);

    EXPECT_FALSE(list()->tableView->isHidden());
    EXPECT_TRUE(list()->noAvatarsStackView->isHidden());
    // The order made last takes row 0 although it has no photos yet, and the finished one moves
    // down to row 1: position follows creation, not progress.
    EXPECT_EQ(rowTitle(0), "Continue: Upload Photos");
    EXPECT_EQ(rowTitle(1), "Avatar Pack 1");
    EXPECT_EQ(driver.text("tableView@1 > avatarsCountLabel"), "Avatars: 8");
    EXPECT_EQ(driver.text("tableView@0 > avatarsCountLabel"), "Avatars: 0");
    EXPECT_EQ(driver.find("tableView@1")->frame().size.height, 140);
}

// The order is finished before the list opens, so its 8 images are more than the 5 a row can
// preview.
TEST_F(MainScreen, aRowPreviewsItsFirstFiveImagesAndADoneRowOpensItsGallery) {
    submittedOrder();
    driver.advance(1261);
    const auto before = refreshesSoFar();
    openList();
    waitForRefresh(before);

    const auto cell = std::dynamic_pointer_cast<MainCell>(driver.find("tableView@0"));
    ASSERT_TRUE(cell);
    // The images arrive after the cell is configured, so the main loop runs until each preview
    // view holds one.
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] {
        return std::all_of(cell->photosImageView.begin(), cell->photosImageView.end(),
                           [](const auto& view) { return view->image() != nullptr; });
    }));
    EXPECT_EQ(cell->photosImageView.size(), 5u);

    driver.tap("tableView@0");
    driver.waitFor("PackPreviewViewController");
    const auto gallery = std::dynamic_pointer_cast<PackPreviewViewController>(
        coordinator->router()->navigationController()->viewControllers().back());
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->titleLabel->text(), "Avatar Pack 1");
    // One section for each of the two styles the order was submitted with.
    EXPECT_EQ(gallery->collectionView->numberOfSections(), 2);
    EXPECT_EQ(master->calls.back(), "hide");

    // Cleared so that the comparison below sees only the calls made by the return to the list.
    master->calls.clear();
    driver.tap("backButton");
    driver.waitFor("MainViewController");
    EXPECT_EQ(master->calls, (std::vector<std::string>{"show", "dark"}));
}

TEST_F(MainScreen, aRefreshReloadsTheRowsOnlyWhenTheListChanged) {
    submittedOrder();
    auto before = refreshesSoFar();
    openList();
    waitForRefresh(before);
    ASSERT_EQ(rowTitle(0), "Continue: Start Creating");

    // A mark on the row shows whether the table reloaded it.
    const auto title = std::dynamic_pointer_cast<UILabel>(driver.find("tableView@0 > titleLabel"));
    // cellForRowAt writes the title from the order each time, so a reload would replace this text.
    title->setText("unchanged");
    before = refreshesSoFar();
    list()->viewWillAppear(false);
    waitForRefresh(before);
    EXPECT_EQ(rowTitle(0), "unchanged");

    // The status moves on after a minute, which gives the next refresh a change to report.
    driver.advance(61);  // now being processed
    before = refreshesSoFar();
    list()->viewWillAppear(false);
    waitForRefresh(before);
    EXPECT_EQ(rowTitle(0), "Creating Your Avatars");
}

// A refresh that fails, or gets a reply without a list and outlasts its 8 s, changes nothing and says nothing.
TEST_F(MainScreen, aFailedOrTimedOutRefreshLeavesTheListAsItWas) {
    submittedOrder();
    const auto first = refreshesSoFar();
    openList();
    waitForRefresh(first);
    // The server's order is now being processed while the row still shows the earlier state, so a
    // refresh that got through would change the title.
    driver.advance(61);
    // Each fault is spent on one request, so the refresh at the end of the test gets an ordinary
    // reply.
    const std::vector<std::pair<std::string, standin::Fault>> cases = {
        {"server error", standin::Fault::status(500).times(1)},
        {"reply without a list", standin::Fault::status(200).times(1)},
    };
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        server.injectFault(Endpoint::ordersInfo, fault);
        const auto before = server.requests(Endpoint::ordersInfo).size();
        list()->viewWillAppear(false);
        ASSERT_TRUE(server.waitForRequests(Endpoint::ordersInfo, before + 1, std::chrono::seconds(30)));
        // Goes past the 8 s of refreshTimeout, so a refresh still waiting has given up before the
        // row is read.
        driver.advance(9);
        EXPECT_EQ(rowTitle(0), "Continue: Start Creating");
        EXPECT_FALSE(driver.find("UIAlertController"));
    }
    // An ordinary refresh now brings the new status, which shows that the failed ones did not
    // block later ones.
    const auto before = server.requests(Endpoint::ordersInfo).size();
    list()->viewWillAppear(false);
    waitForRefresh(before);
    EXPECT_EQ(rowTitle(0), "Creating Your Avatars");
}

// Each order opens the screen its status calls for; a finished order opens its gallery whatever its status says.
TEST_F(MainScreen, aRowOpensTheScreenItsStatusCallsFor) {
    // status only labels the trace; makeOrder brings the server's order to that state, and screen
    // is the class name waited for after the tap.
    struct Case {
        std::string status;
        std::function<void()> makeOrder;
        std::string screen;
    };
    // Orders pile up on one server from case to case. The newest is row 0, so each case taps the
    // order it has just made.
    const std::vector<Case> cases = {
        {"error_upload_again",
         [this] {
             const auto id = createOrder();
             uploadPhotos(id, 1);
             finishUpload(id);
         },
         "UploadPhotosViewController"},
        {"uploading",
         [this] {
             // Without finishUpload the order stays at "uploading", even with all five photos
             // sent.
             const auto id = createOrder();
             uploadPhotos(id, 5);
         },
         "UploadSettingsViewController"},
        {"new", [this] { createOrder(); }, "PackPreviewViewController"},
        {"selected", [this] { submittedOrder(); }, "GenerationTimeViewController"},
        {"process",
         [this] {
             submittedOrder();
             driver.advance(61);
         },
         "GenerationTimeViewController"},
        {"done",
         [this] {
             submittedOrder();
             driver.advance(1261);
         },
         "PackPreviewViewController"},
        {"a status the list does not name, on a finished order",
         [this] {
             // The order is finished first and then given a status didSelectOrder has no branch
             // for, so it has to fall through to the gallery.
             const auto id = submittedOrder();
             driver.advance(1261);
             server.overrideAvatarStatus(std::stoll(id), "archived");
         },
         "PackPreviewViewController"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.status);
        testCase.makeOrder();
        const auto before = refreshesSoFar();
        openList();
        waitForRefresh(before);
        // Drops the "show" and "dark" of the appearance, so that front() below is the first call
        // the tap caused.
        master->calls.clear();
        // Read before the tap, while the row is still on screen, to compare with the gallery's
        // title.
        const auto title = rowTitle(0);

        driver.tap("tableView@0");
        driver.waitFor(testCase.screen);
        ASSERT_FALSE(master->calls.empty());
        EXPECT_EQ(master->calls.front(), "hide");  // before the next screen shows
        const auto shown = coordinator->router()->navigationController()->viewControllers().back();
        // This is the one screen whose style the router sets itself, after pushing it.
        if (testCase.screen == "GenerationTimeViewController") {
            EXPECT_EQ(shown->overrideUserInterfaceStyle(), UIUserInterfaceStyle::dark);
        }
        if (const auto gallery = std::dynamic_pointer_cast<PackPreviewViewController>(shown)) {
            EXPECT_EQ(gallery->titleLabel->text(), title);
        }
    }
}

// The order the photo choice opens with shows in what it asks of the server: an empty id makes a new order, a given
// one has its photos cleared.
TEST_F(MainScreen, theCreateButtonStartsANewOrderAndAFailedUploadIsFilledAgain) {
    // One photo followed by the check leaves this order failed, the state that sends a tap to the
    // photo choice.
    const auto failed = createOrder();
    uploadPhotos(failed, 1);
    finishUpload(failed);
    const auto before = refreshesSoFar();
    openList();
    waitForRefresh(before);
    ASSERT_EQ(rowTitle(0), "Upload Failed: Try Again");

    driver.tap("tableView@0");
    driver.waitFor("UploadPhotosViewController");
    ASSERT_TRUE(server.waitForRequests(Endpoint::uploadImgClear, 1, std::chrono::seconds(30)));
    EXPECT_NE(server.requests(Endpoint::uploadImgClear).back().path.find(failed), std::string::npos);
    // The one request is createOrder's own: opening the failed order again must not make another.
    EXPECT_EQ(server.requests(Endpoint::orderNew).size(), 1u);

    coordinator->router()->popModule(false);
    driver.waitFor("MainViewController");
    master->calls.clear();
    driver.tap("newAvatarsView");
    driver.waitFor("UploadPhotosViewController");
    // The bar goes once the next screen is pushed (which sets the light style as it loads).
    EXPECT_NE(std::find(master->calls.begin(), master->calls.end(), "hide"), master->calls.end());
    // The second request comes from the photo choice opened with an empty id; the first was
    // createOrder's.
    EXPECT_TRUE(server.waitForRequests(Endpoint::orderNew, 2, std::chrono::seconds(30)));
}

// The sheet is presented on the root of the flow, so the list must be the screen that carries it.
TEST_F(MainScreen, theMenuOpensTheSettingsSheetOverTheList) {
    openList();
    driver.tap("menuButton");
    driver.waitFor("termsView");
    // The cast gives null both when nothing is presented and when it is something other than a
    // bottom sheet.
    EXPECT_TRUE(std::dynamic_pointer_cast<BottomSheetController>(list()->presentedViewController()));
}
