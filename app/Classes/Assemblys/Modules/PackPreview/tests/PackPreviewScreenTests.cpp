/*
 * Tests the gallery through its screen: packs are built from model objects, opened as a module,
 * and driven by taps and a clock the test moves on. The images come from the harness server, and
 * saved pictures are counted as files in the app's photo library folder. The cases cover the
 * grid's contents, the way to the pager, saving one image, and saving all with its progress,
 * endings and review request. Save-all runs partly on a background queue, so the helpers alternate
 * between running the main loop and advancing the clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Assemblys/Modules/PackPreview/PackPreviewAssembly.h"
#include "Assemblys/Modules/PackPreview/View/PackPreviewViewController.h"
#include "Assemblys/Modules/PhotoPreview/View/PhotoPreviewViewController.h"
#include "Common/Services/AppConfigServiceAssembly.h"
#include "Dispatch/MainRunLoop.h"
#include "Common/Services/AppConfigKey.h"
#include "Harness/ScreenTest.h"
#include "Photos/PHPhotoLibrary.h"
#include "StoreKit/SKStoreReviewController.h"

namespace {
std::size_t fileCount(const std::filesystem::path& folder) {
    // A folder not yet created counts as empty, and so does a plain file put in its place.
    if (!std::filesystem::is_directory(folder)) return 0;
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// The gallery of a pack served by the stand-in: its images are 512 x 512 portraits.
class PackPreviewScreen : public harness::ScreenTest {
protected:
    // Registered defaults are only a fallback, so values the app stores during a test still win.
    PackPreviewScreen() { UserDefaults::standard().register_(appConfigDefaults()); }

    std::string portrait(int number) const {
        return server.serverRoot() + "img/portrait-" + std::to_string(number) + "_512x512.png";
    }

    // Both fields are optional, so a test can leave out the url or the size.
    static std::shared_ptr<OrdersImages> image(std::optional<std::string> url, std::optional<std::string> size) {
        auto made = std::make_shared<OrdersImages>();
        made->url = std::move(url);
        made->size = std::move(size);
        return made;
    }

    // No images at all (nullopt) differs from an empty list; the gallery has to cope with a
    // category that has none.
    static std::shared_ptr<OrdersResults> category(std::string name,
                                                   std::optional<std::vector<std::shared_ptr<OrdersImages>>> images) {
        auto made = std::make_shared<OrdersResults>();
        made->category_name = std::move(name);
        made->imgs = std::move(images);
        return made;
    }

    // A category of `count` portraits, numbered from `first`, 100 KiB each.
    std::shared_ptr<OrdersResults> portraits(std::string name, int first, int count) const {
        std::vector<std::shared_ptr<OrdersImages>> images;
        // 102400 bytes is what a tile shows as 100.0KB.
        for (int number = first; number < first + count; ++number) images.push_back(image(portrait(number), "102400"));
        return category(std::move(name), images);
    }

    std::shared_ptr<PackPreviewViewController> open(std::vector<std::shared_ptr<OrdersResults>> items) {
        // The pack goes in through the module's input, as it would from another screen, and the
        // title is the same in every test.
        const auto module = showModule<PackPreviewAssembly>(
            [&](PackPreviewModuleInput& input) { input.setPack(std::move(items), "Avatar Pack 2"); });
        return std::dynamic_pointer_cast<PackPreviewViewController>(module.view);
    }

    std::filesystem::path library() const { return app.folder() / "photo-library-dir"; }

    bool waitForTileImage(const std::string& tile) {
        // The tile's image arrives asynchronously, and the download button does nothing before it
        // does.
        return platform::MainRunLoop::runUntil([&] {
            const auto view = std::dynamic_pointer_cast<UIImageView>(driver.find(tile + " > imageView"));
            return view && view->image();
        });
    }

    // Taps "Download All" and gives the HUD's texts as they change, until it leaves or shows an ending; the clock
    // moves on in small steps meanwhile.
    std::vector<std::string> saveAllAndWatch(const std::shared_ptr<PackPreviewViewController>& screen) {
        driver.tap("downloadAllView");
        std::vector<std::string> shown;
        const auto record = [&] {
            const auto& hud = *screen->hud;
            // A HUD that has left ends the watch, which is how runs that finish in an alert come
            // back.
            if (!hud.isVisible()) return true;
            auto text = hud.textLabel()->text().value_or("") + " | " + hud.detailTextLabel()->text().value_or("");
            // Only changes are kept, so the list does not depend on how often the HUD is looked
            // at.
            if (shown.empty() || shown.back() != text) shown.push_back(text);
            // Any main text other than the saving one is an ending.
            return hud.textLabel()->text() != "Saving…";
        };
        // Each round gives background work up to 20 ms of real time, then moves the clock on by
        // 0.05 s for the HUD's delays. After 1000 rounds, or 50 s on that clock, the save counts
        // as stuck.
        for (int step = 0; step < 1000; ++step) {
            if (platform::MainRunLoop::runUntil(record, std::chrono::milliseconds(20))) return shown;
            driver.advance(0.05);
        }
        ADD_FAILURE() << "the save did not end";
        return shown;
    }

    bool isRated() {
        return app.container()->resolve<AppConfigServiceAssembly>().build()->value<bool>(AppConfigKey::isRated);
    }
};
}  // namespace

// The three categories cover the usual case, one without images, and one with awkward size texts.
TEST_F(PackPreviewScreen, showsEachStyleUnderItsHeaderWithTheTileSizesAndThePackTotal) {
    const auto screen =
        open({portraits("Cyberpunk", 0, 2), category("Noir", std::nullopt),
              category("Royal", std::vector{image(portrait(5), "1 048 576"), image(portrait(6), "n/a")})});

    // The headers' labels share the outlet name of the screen's title.
    EXPECT_EQ(screen->titleLabel->text(), "Avatar Pack 2");
    EXPECT_EQ(driver.text("downloadAllTitleLabel"), "Download All");
    // 2 x 102400 + 1048576; the size without digits adds nothing.
    EXPECT_EQ(driver.text("downloadAllMbLabel"), "1.2MB");
    EXPECT_EQ(driver.text("collectionView@0.1 > fileSizeLabel"), "100.0KB");
    // The spaces in the size text are skipped, which leaves 1048576 bytes, exactly 1 MB.
    EXPECT_EQ(driver.text("collectionView@2.0 > fileSizeLabel"), "1.0MB");
    // A text without digits falls back to zero and does not hide the label.
    EXPECT_EQ(driver.text("collectionView@2.1 > fileSizeLabel"), "0.0KB");
    const auto grid = std::dynamic_pointer_cast<UICollectionView>(driver.find("collectionView"));
    ASSERT_EQ(grid->numberOfSections(), 3);
    EXPECT_EQ(grid->numberOfItemsInSection(1), 0);
    // Noir has no tiles, yet its header must still be there.
    for (const auto* header : {"Cyberpunk", "Noir", "Royal"}) EXPECT_TRUE(driver.find(header)) << header;
    // Two columns: the tile is half of the screen's width less the margins.
    EXPECT_EQ(driver.find("collectionView@0.0")->frame().size, (CGSize{(390 - 60) / 2.0, 158}));
    EXPECT_TRUE(waitForTileImage("collectionView@0.0"));
}

// The pages count across both categories, 3 + 2 = 5. The third tile shares the first one's url and
// so opens page 1, while the second tile of Royal opens page 5.
TEST_F(PackPreviewScreen, aTileOpensThePagerAtTheFirstImageWithItsURL) {
    auto first = portraits("Cyberpunk", 0, 3);
    (*first->imgs)[2]->url = portrait(0);  // the same picture as the first tile
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"collectionView@0.1", "2 of 5"}, {"collectionView@0.2", "1 of 5"}, {"collectionView@1.1", "5 of 5"}};
    for (const auto& [tile, page] : cases) {
        SCOPED_TRACE(tile);
        open({first, portraits("Royal", 3, 2)});
        driver.tap(tile + " > fileSizeLabel");
        driver.waitFor("PhotoPreviewViewController");
        // The label counts from one, the presenter's index from zero.
        EXPECT_EQ(driver.text("currentIndexLabel"), page);
        EXPECT_EQ(driver.text("PhotoPreviewViewController > titleLabel"), "Avatar Pack 2");
    }
}

// Ten images make the grid long enough to scroll the saved tile away and back, so its button has
// to be hidden from the model and not just on the tile first tapped.
TEST_F(PackPreviewScreen, savingOneImageHidesItsButtonForGood) {
    const auto pack = std::vector{portraits("Cyberpunk", 0, 6), portraits("Royal", 6, 4)};
    open(pack);
    ASSERT_TRUE(waitForTileImage("collectionView@0.1"));

    driver.tap("collectionView@0.1 > blurView");
    // Waits on the model's flag, which is set only once the library has confirmed the write. The
    // test sees it because it shares the image objects with the screen.
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return (*pack[0]->imgs)[1]->isDownloaded; }));

    EXPECT_EQ(fileCount(library()), 1u);
    EXPECT_TRUE(driver.find("collectionView@0.1 > blurView")->isHidden());
    // A neighbouring tile must keep its button.
    EXPECT_FALSE(driver.find("collectionView@0.0 > blurView")->isHidden());
    driver.scrollTo("collectionView@1.3");
    driver.scrollTo("collectionView@0.1");
    EXPECT_TRUE(driver.find("collectionView@0.1 > blurView")->isHidden());
    EXPECT_TRUE(isRated());
}

// The url leads to no image, so the tile stays empty and its tap must neither save a file nor hide
// the button.
TEST_F(PackPreviewScreen, theDownloadButtonOfATileWithoutItsImageDoesNothing) {
    open({category("Cyberpunk", std::vector{image(server.serverRoot() + "img/missing", "10")})});
    driver.tap("collectionView@0.0 > blurView");
    driver.advance(1);
    EXPECT_EQ(fileCount(library()), 0u);
    EXPECT_FALSE(driver.find("collectionView@0.0 > blurView")->isHidden());
}

// The shares are multiples of the rounded-down step: 33 for three images, 14 for seven. The last
// share is therefore 99 or 98, and success follows without a 100. The detail text after the bar is
// empty in the ending because it has been cleared.
TEST_F(PackPreviewScreen, saveAllShowsEachShareSavedThenSuccessAndAsksForAReviewOnce) {
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {3, {"Saving… | Saved 0%", "Saving… | Saved 33%", "Saving… | Saved 66%", "Saving… | Saved 99%",
             "Saved to Photos | "}},
        {7, {"Saving… | Saved 0%", "Saving… | Saved 14%", "Saving… | Saved 28%", "Saving… | Saved 42%",
             "Saving… | Saved 56%", "Saving… | Saved 70%", "Saving… | Saved 84%", "Saving… | Saved 98%",
             "Saved to Photos | "}},
    };
    const auto reviewsBefore = SKStoreReviewController::requestedScenes().size();
    // Runs on across the cases, as the library is not emptied between them: 3 files, then 10.
    std::size_t saved = 0;
    for (const auto& [count, expected] : cases) {
        SCOPED_TRACE(count);
        // The starting number differs per case (30, then 70), so no picture occurs in both.
        const auto screen = open({portraits("Cyberpunk", 10 * count, count)});
        EXPECT_EQ(saveAllAndWatch(screen), expected);
        saved += static_cast<std::size_t>(count);
        EXPECT_EQ(fileCount(library()), saved);
        EXPECT_TRUE(isRated());
        // Longer than the two seconds the ending stays on screen.
        driver.advance(2.5);
        EXPECT_FALSE(screen->hud->isVisible());
    }
    // Two successful runs may add one request at most, since the first run sets the rated flag.
    EXPECT_LE(SKStoreReviewController::requestedScenes().size(), reviewsBefore + 1);
}

// Bad images and a library that cannot take them: the run goes on to the end and says what happened.
TEST_F(PackPreviewScreen, saveAllReportsWhatCouldNotBeSaved) {
    // The same pack is used in each case: one good portrait, one missing image, and one address
    // whose data is no image. Only the state of the library changes.
    struct Case {
        std::string name;
        std::function<void(const std::filesystem::path& library)> prepare;
        // Files expected in the library after the run.
        std::size_t files;
        std::string ending;  // the HUD's last text, or the alert's title once the HUD left
    };
    const std::vector<Case> cases = {
        {"an image that fails and one that is no image",
         [](const std::filesystem::path&) {}, 1, "Saved 1 of 3 images"},
        {"no access to the library",
         [](const std::filesystem::path&) { platform::detail::setPhotoLibraryAuthorizationStatus(PHAuthorizationStatus::denied); },
         0, "Can't Save the Image"},
        {"a library that cannot be written",
         [](const std::filesystem::path& library) {
             // A plain file at the library's path stops the app from creating or filling a folder
             // there. The good portrait then counts as unwritten, which outranks the two
             // unreadable images and brings up the alert.
             std::filesystem::create_directories(library.parent_path());
             std::ofstream(library) << "not a folder";
         },
         0, "Can't Save the Image"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Undoes what an earlier case left behind, be it a folder or the blocking file, before
        // access is granted again.
        std::filesystem::remove_all(library());
        platform::detail::setPhotoLibraryAuthorizationStatus(PHAuthorizationStatus::authorized);
        testCase.prepare(library());
        const auto screen = open({category("Cyberpunk", std::vector{image(portrait(1), "1"),
                                                                    image(server.serverRoot() + "img/missing", "1"),
                                                                    image(server.serverRoot() + "step/site", "1")})});
        const auto shown = saveAllAndWatch(screen);
        // The expected text tells the two kinds of ending apart: a HUD text begins with Saved, an
        // alert title does not.
        if (testCase.ending.starts_with("Saved")) {
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back(), testCase.ending + " | ");
        } else {
            // The alert may come up only after the HUD has gone, so the test waits for it by its
            // title.
            driver.waitFor(testCase.ending);
            EXPECT_FALSE(screen->hud->isVisible());
            // Closes the alert so that it does not cover the next case's screen.
            driver.tapAlertAction("Not Now");
        }
        EXPECT_EQ(std::filesystem::is_directory(library()) ? fileCount(library()) : 0u, testCase.files);
        driver.advance(2.5);
    }
}

// Without urls the save stops before the HUD is shown or library access is requested, so there is
// no file and no review request. The total of nothing reads 0 bytes.
TEST_F(PackPreviewScreen, anEmptyPackShowsAnEmptyGridAndDownloadAllDoesNothing) {
    const auto screen = open({});
    EXPECT_EQ(screen->collectionView->numberOfSections(), 0);
    EXPECT_EQ(driver.text("downloadAllMbLabel"), "0 bytes");

    driver.tap("downloadAllView");
    // Gives a save started by mistake time to show itself before the checks.
    driver.advance(1);

    EXPECT_FALSE(screen->hud->isVisible());
    EXPECT_EQ(fileCount(library()), 0u);
    EXPECT_FALSE(isRated());
}
