/*
 * Runs the Wallpapers tab against a test server that makes the orders. The fixture can place
 * finished orders, open the screen and wait for its refresh, and the tests compare the presenter's
 * list with the service's. They cover the empty state, the grid, failed refreshes and the ways to
 * the preview and the prompt screen, ending with a walk from a prompt to a saved image.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assemblys/Modules/WallpaperPreview/View/WallpaperPreviewViewController.h"
#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewPresenter.h"
#include "Assemblys/Modules/Wallpapers/WallpapersAssembly.h"
#include "Assemblys/Modules/Wallpapers/WallpapersPresenter.h"
#include "Common/Network/MapResponse.h"
#include "Common/Network/Providers.h"
#include "Common/Network/RequestValues.h"
#include "Common/Network/tests/WireTestSupport.h"
#include "Common/Services/UploadServiceAssembly.h"
#include "Harness/PhotoLibrary.h"
#include "Harness/ScreenTest.h"
#include "Harness/WaitUntil.h"
#include "UIKit/UIImageView.h"

using standin::Endpoint;
using standin::Fault;

namespace {
// The Wallpapers tab's root over the device's wallpaper orders on the stand-in.
class WallpapersScreen : public harness::ScreenTest {
protected:
    // Keeps the presenter from the module's output, because the helpers below read its list
    // directly.
    void open() {
        const auto module = showModule<WallpapersAssembly>();
        module.view->navigationController()->setNavigationBarHidden(true);  // as the tab's flow keeps it
        presenter = std::dynamic_pointer_cast<WallpapersPresenter>(module.output);
    }
    // Shows the screen and waits for the refresh it starts to end.
    void openAndRefresh() {
        // Counted before opening, so the wait is for one request more than there were, whatever
        // the test sent earlier.
        const auto refreshes = server.requests(Endpoint::text2imgsInfo).size();
        open();
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(server.waitForRequests(Endpoint::text2imgsInfo, refreshes + 1, std::chrono::seconds(30)));
        driver.letWorkFinish();
    }

    // A finished wallpaper order of `count` images, made on the stand-in as the prompt screen makes one.
    void finishedOrder(const std::string& prompt, std::int64_t count) {
        // Sends the request directly, without the prompt screen, so the app learns of the order
        // only through a later refresh.
        Promise<std::shared_ptr<CreateNewWallpaperResponse>> created(performRequest<CreateNewWallpaperResponse>(
            apiProvider(),
            ServerAPI::createNewWallpaper({.device_id = deviceIdentifier(), .prompt = prompt, .count = count})));
        waitUntilSettled(created);
        ASSERT_TRUE(created.value());
        // Moves time on far enough for the server to finish the order.
        driver.advance(90);
    }

    // Reads the presenter's list, which is what it hands to reload, so items outside the visible
    // part of the grid count too.
    std::vector<std::string> shownUrls() const {
        std::vector<std::string> urls;
        for (const auto& wallpaper : presenter->wallpapers) urls.push_back(wallpaper.url);
        return urls;
    }
    // Walks the service's list from its end, which gives the order the screen is expected to show.
    std::vector<std::string> serviceUrlsReversed() {
        const auto images = app.container()->resolve<UploadServiceAssembly>().build()->wallpaperOrdersInfo();
        std::vector<std::string> urls;
        for (auto image = images.rbegin(); image != images.rend(); ++image) urls.push_back(image->url);
        return urls;
    }
    bool gridShown() { return !driver.find("collectionView")->isHidden(); }
    bool emptyStateShown() { return !driver.find("noWallpapersStackView")->isHidden(); }

    std::shared_ptr<WallpapersPresenter> presenter;
};
}  // namespace

// With no orders the refresh brings nothing, so the empty state set at the start has to stay.
TEST_F(WallpapersScreen, withoutOrdersShowsTheEmptyStateAndNoGrid) {
    openAndRefresh();
    EXPECT_EQ(driver.find("WallpapersViewController")->owningViewController()->title(), "Wallpapers");
    EXPECT_EQ(driver.text("titleLabel"), "Wallpapers");
    EXPECT_EQ(driver.text("noWallpapersTitleLabel"), "No wallpapers yet");
    EXPECT_EQ(driver.text("createWallpaperLabel"), "Create Wallpapers");
    EXPECT_TRUE(emptyStateShown());
    EXPECT_FALSE(gridShown());
    EXPECT_TRUE(presenter->wallpapers.empty());
}

// Orders of 4 and 3 images must give 7 entries, more than two full rows of three.
TEST_F(WallpapersScreen, theRefreshOnShowingBringsEveryImageTheLastOneFirstInAThreeColumnGrid) {
    finishedOrder("a misty forest", 4);
    finishedOrder("a red fox", 3);
    openAndRefresh();
    ASSERT_EQ(presenter->wallpapers.size(), 7u);
    EXPECT_EQ(shownUrls(), serviceUrlsReversed());
    EXPECT_TRUE(gridShown());
    EXPECT_FALSE(emptyStateShown());

    const auto rows = driver.visibleRows("collectionView");
    ASSERT_GE(rows.size(), 3u);
    const auto first = driver.find("collectionView@0")->frame();
    const auto third = driver.find("collectionView@2")->frame();
    // Items 0 and 2 share a row and item 3 starts lower, which together prove three columns.
    EXPECT_EQ(first.origin.y, third.origin.y);
    // The test screen is 390 wide, so a cell measures 310 / 3.
    EXPECT_DOUBLE_EQ(first.size.width, (390.0 - 80) / 3);
    EXPECT_EQ(first.size.height, 212);
    EXPECT_GT(driver.find("collectionView@3")->frame().origin.y, first.origin.y);
}

TEST_F(WallpapersScreen, aFailedOrLateRefreshLeavesTheGridAsItWasAndShowsNothing) {
    finishedOrder("a misty forest", 2);
    openAndRefresh();
    const auto before = shownUrls();
    ASSERT_EQ(before.size(), 2u);
    // This second order exists on the server but not yet in the app, so a refresh that wrongly got
    // through would change the list and be caught.
    finishedOrder("a red fox", 2);

    // Limited to one answer, so this fault is used up before the next one is set.
    server.injectFault(Endpoint::text2imgsInfo, Fault::status(500).times(1));
    // Calling viewWillAppear by hand starts a refresh without leaving the screen.
    driver.find("WallpapersViewController")->owningViewController()->viewWillAppear(false);
    // The first request came from openAndRefresh, so this refresh is the second and the one below
    // the third.
    ASSERT_TRUE(server.waitForRequests(Endpoint::text2imgsInfo, 2, std::chrono::seconds(30)));
    driver.advance(9);
    EXPECT_EQ(shownUrls(), before);

    server.injectFault(Endpoint::text2imgsInfo, Fault::noAnswer());
    driver.find("WallpapersViewController")->owningViewController()->viewWillAppear(false);
    ASSERT_TRUE(server.waitForRequests(Endpoint::text2imgsInfo, 3, std::chrono::seconds(30)));
    // Nine seconds is past the presenter's limit of eight, so the unanswered refresh has been
    // given up by now.
    driver.advance(9);
    EXPECT_EQ(shownUrls(), before);
    EXPECT_TRUE(gridShown());
    EXPECT_EQ(driver.dumpText().find("Alert"), std::string::npos);
}

// Taps the middle one of three images, so a list in the wrong place by one in either direction
// would open another address.
TEST_F(WallpapersScreen, aTapOnAnImageOpensThePreviewOfExactlyThatImageAndBackReturns) {
    finishedOrder("a misty forest", 3);
    openAndRefresh();
    const auto urls = shownUrls();
    ASSERT_EQ(urls.size(), 3u);

    driver.tap("collectionView@1");
    driver.waitFor("WallpaperPreviewViewController");
    const auto preview = std::dynamic_pointer_cast<UIImageView>(driver.find("wallpaperImageView"));
    ASSERT_TRUE(harness::waitUntil(driver, [&] { return preview->image() != nullptr; }));
    EXPECT_EQ(preview->image()->size(), CGSize(720, 1280));
    const auto controller = std::dynamic_pointer_cast<WallpaperPreviewViewController>(
        driver.find("WallpaperPreviewViewController")->owningViewController());
    // Compares the address held by the preview's presenter, since two images of equal size could
    // not be told apart by the size check above.
    EXPECT_EQ(std::dynamic_pointer_cast<WallpaperPreviewPresenter>(controller->output)->url, urls[1]);

    driver.tap("backButton");
    driver.waitUntilGone("WallpaperPreviewViewController");
    EXPECT_TRUE(driver.find("WallpapersViewController"));
}

// Opens the prompt screen, checks its example text and returns with the close button.
TEST_F(WallpapersScreen, theCreateButtonOpensThePromptScreenWhoseCloseButtonComesBack) {
    openAndRefresh();
    driver.tap("createWallpaperView");
    driver.waitFor("CreateNewWallpapersViewController");
    EXPECT_EQ(driver.text("imagePromptTextView"), "For example: a quiet lake at sunrise in pastel colors");
    driver.tap("closeButton");
    driver.waitUntilGone("CreateNewWallpapersViewController");
    EXPECT_TRUE(driver.find("WallpapersViewController"));
}

// The whole walk of the tab: a prompt becomes ten wallpapers that the list shows once the server has made them, and
// one of them is previewed and saved.
TEST_F(WallpapersScreen, aPromptBecomesTenWallpapersInTheListAndOneIsSavedFromThePreview) {
    openAndRefresh();
    ASSERT_TRUE(emptyStateShown());

    driver.tap("createWallpaperView");
    driver.waitFor("CreateNewWallpapersViewController");
    driver.type("imagePromptTextView", "a lighthouse at night");
    driver.tap("generateButton");
    driver.waitFor("Your wallpapers will appear in Wallpapers when they are ready. You can leave this screen.");
    // Checks what was really sent: the typed prompt has to reach the server unchanged.
    EXPECT_EQ(server.requests(Endpoint::text2imgNew).at(0).queryValue("prompt"), "a lighthouse at night");

    driver.advance(90);  // the stand-in finishes the order
    driver.tap("hideButton");
    driver.waitUntilGone("GenerationTimeViewController");
    EXPECT_FALSE(driver.find("CreateNewWallpapersViewController"));
    // Hiding the waiting screen brings the list back, and its refresh on appearing fetches the ten
    // images, so the test waits instead of reading at once.
    ASSERT_TRUE(harness::waitUntil(driver, [&] { return presenter->wallpapers.size() == 10; }));
    EXPECT_EQ(shownUrls(), serviceUrlsReversed());
    EXPECT_TRUE(gridShown());
    EXPECT_FALSE(emptyStateShown());

    driver.tap("collectionView@0");
    driver.waitFor("WallpaperPreviewViewController");
    const auto preview = std::dynamic_pointer_cast<UIImageView>(driver.find("wallpaperImageView"));
    // Saving does nothing before the image has arrived, so the tap below has to wait for it.
    ASSERT_TRUE(harness::waitUntil(driver, [&] { return preview->image() != nullptr; }));
    driver.tap("saveButton");
    ASSERT_TRUE(harness::waitUntil(driver, [&] { return driver.find("saveButton")->isHidden(); }));
    // One tap on save leaves exactly one photo, though the order made ten.
    EXPECT_EQ(harness::photosInLibrary(app), 1u);
}
