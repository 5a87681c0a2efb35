/*
 * Drives the whole pager through its screen: the opening state, thumbnail taps, and saves that
 * succeed, are skipped or fail. Each test starts from a fresh pack of ten images, alters it if
 * needed and then calls open. The pack's objects are shared with the presenter, so a test can read
 * the highlight mark straight from its own list. Pictures load and save asynchronously, so tests
 * wait for them before relying on the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Assemblys/Modules/PhotoPreview/PhotoPreviewAssembly.h"
#include "Assemblys/Modules/PhotoPreview/View/PhotoPreviewViewController.h"
#include "Dispatch/MainRunLoop.h"
#include "Common/Services/AppConfigKey.h"
#include "Harness/ScreenTest.h"
#include "ImageIO/ImageCodec.h"
#include "Photos/PHPhotoLibrary.h"
#include "UIKit/UIAlertController.h"

namespace {
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // Iterating a folder that doesn't exist would throw, and the photo library has no folder until
    // something creates it.
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

std::optional<platform::Bitmap> decodeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // Stream-buffer iterators copy the bytes as they are, without skipping whitespace; a file that
    // can't be opened yields no bytes.
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return platform::ImageCodec::decode(data);
}

// The pager over a pack of ten portraits served by the stand-in, image i sized (i + 1) x 100 KiB.
class PhotoPreviewScreen : public harness::ScreenTest {
protected:
    // Changes to an image's url or size belong before open, since the large image and the size
    // text are taken from them then.
    std::vector<std::shared_ptr<OrdersImages>> images;

    PhotoPreviewScreen() {
        UserDefaults::standard().register_(appConfigDefaults());
        for (int index = 0; index < 10; ++index) {
            auto image = std::make_shared<OrdersImages>();
            image->url = server.serverRoot() + "img/portrait-" + std::to_string(index) + "_512x512.png";
            // Sizes are digits in a string, as the presenter expects: image 4 has 5 x 102400 =
            // 512000 bytes, shown as 500.0KB.
            image->size = std::to_string((index + 1) * 102400);
            images.push_back(image);
        }
    }

    std::shared_ptr<PhotoPreviewViewController> open(int selectedIndex) {
        const auto module = showModule<PhotoPreviewAssembly>([&](PhotoPreviewModuleInput& input) {
            input.setPhotos(selectedIndex, images, "Avatar Pack 1");
        });
        // Null if the module's view is of another type.
        return std::dynamic_pointer_cast<PhotoPreviewViewController>(module.view);
    }

    // Waits (in real time, the clock standing still) until the image view shows a picture.
    static bool waitForImage(const std::shared_ptr<UIImageView>& view) {
        return platform::MainRunLoop::runUntil([&] { return view->image() != nullptr; });
    }

    std::shared_ptr<UIImageView> thumbnail(int item) {
        // Null when the strip has no such view at the moment.
        return std::dynamic_pointer_cast<UIImageView>(driver.find("collectionView@" + std::to_string(item) +
                                                                  " > photoImageView"));
    }

    bool isDimmed(int item) {
        // The view is used unchecked, so the thumbnail has to be among those the strip has laid
        // out.
        const auto dimmer = driver.find("collectionView@" + std::to_string(item) + " > highlightedView");
        return dimmer->backgroundColor() != UIColor::clear();
    }

    std::filesystem::path library() const { return app.folder() / "photo-library-dir"; }
};
}  // namespace

// The expected strip offset comes to 20 + 288 + 32 - 195 = 145, for a strip 390 wide.
TEST_F(PhotoPreviewScreen, opensAtTheChosenImageWithItsPageSizeAndMark) {
    const auto screen = open(4);

    EXPECT_EQ(driver.text("titleLabel"), "Avatar Pack 1");
    EXPECT_EQ(driver.text("currentIndexLabel"), "5 of 10");
    EXPECT_EQ(driver.text("downloadMbLabel"), "500.0KB");
    EXPECT_EQ(driver.text("downloadTitleLabel"), "Download");
    // The strip is centred on thumbnail 4: 20 of inset, 64 + 8 per thumbnail before it, half of its own 64.
    EXPECT_DOUBLE_EQ(screen->collectionView->contentOffset().x, 20 + 4 * 72 + 32 - 390.0 / 2);
    EXPECT_FALSE(isDimmed(4));
    EXPECT_TRUE(isDimmed(3));
    EXPECT_TRUE(images[4]->isHighlighted);
    // Counts over the whole pack, to show that opening marks one image and no other.
    EXPECT_EQ(std::count_if(images.begin(), images.end(), [](const auto& image) { return image->isHighlighted; }), 1);
    // Only the picture needs waiting for; the texts and marks above are set without it.
    ASSERT_TRUE(waitForImage(screen->mainImageView));
    EXPECT_EQ(screen->mainImageView->image()->size(), (CGSize{512, 512}));
}

TEST_F(PhotoPreviewScreen, aThumbnailTapShowsItsImageSizeAndPageWithoutScrollingTheStrip) {
    const auto screen = open(4);
    // Taken before the tap, to show afterwards that a tap reloads the strip but doesn't scroll it.
    const auto offset = screen->collectionView->contentOffset();
    // A tap passes on whatever the thumbnail holds, so without this wait the large view could be
    // handed null.
    ASSERT_TRUE(waitForImage(thumbnail(6)));
    const auto tapped = thumbnail(6)->image();

    driver.tap("collectionView@6 > highlightedView");

    // Compares pointers: the large view shows the thumbnail's own image object, not a second load
    // of it.
    EXPECT_EQ(screen->mainImageView->image(), tapped);
    EXPECT_EQ(driver.text("currentIndexLabel"), "7 of 10");
    EXPECT_EQ(driver.text("downloadMbLabel"), "700.0KB");
    EXPECT_TRUE(isDimmed(4));
    EXPECT_FALSE(isDimmed(6));
    EXPECT_FALSE(images[4]->isHighlighted);
    EXPECT_TRUE(images[6]->isHighlighted);
    EXPECT_EQ(screen->collectionView->contentOffset(), offset);
}

TEST_F(PhotoPreviewScreen, aSizeWithoutDigitsKeepsTheSizeShownAndAnUnloadedThumbnailEmptiesTheLargeImage) {
    // No size text can be made from this, so the label keeps the 500.0KB of image 4 while the page
    // text still moves on to 6.
    images[5]->size = "unknown";
    images[5]->url = server.serverRoot() + "img/missing";  // the stand-in answers 404
    const auto screen = open(4);
    // The large view must have a picture first, or finding it empty after the tap would prove
    // nothing.
    ASSERT_TRUE(waitForImage(screen->mainImageView));

    driver.tap("collectionView@5 > highlightedView");

    EXPECT_EQ(driver.text("downloadMbLabel"), "500.0KB");
    EXPECT_EQ(driver.text("currentIndexLabel"), "6 of 10");
    EXPECT_EQ(screen->mainImageView->image(), nullptr);
}

TEST_F(PhotoPreviewScreen, downloadSavesTheLargeImageToThePhotoLibraryAndShowsNothing) {
    const auto screen = open(2);
    ASSERT_TRUE(waitForImage(screen->mainImageView));

    driver.tap("downloadView");
    // The save finishes on a later turn of the run loop, so the test waits for exactly one file to
    // appear.
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return filesIn(library()).size() == 1; }));

    const auto saved = decodeFile(filesIn(library()).front());
    // Stops the test before an empty result is dereferenced below.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 512);
    EXPECT_EQ(saved->height, 512);
    // Lets pending work finish, so that an alert raised late would be caught by the next check.
    driver.settle();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(PhotoPreviewScreen, downloadWhileTheLargeImageIsEmptySavesNothing) {
    // With no picture to load the large view stays empty, and the download tap then has no image
    // to pass on.
    images[3]->url = "not a url";
    open(3);

    driver.tap("downloadView");
    // Gives a save started by mistake time to leave a file before the folder is checked.
    driver.advance(1);

    EXPECT_TRUE(filesIn(library()).empty());
    // The HUD is dismissed in the same call that shows it, even when there is nothing to save.
    EXPECT_FALSE(driver.find("HUDView"));
}

// A save that cannot reach the library: the error alert with its way to the Settings page, and no file at all.
TEST_F(PhotoPreviewScreen, aRefusedOrFailedSaveShowsTheSaveErrorAlert) {
    // Each case pairs a name for the failure trace with a step that makes the library at the given
    // path unusable.
    const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> cases = {
        {"access denied", [](const std::filesystem::path&) {
             platform::detail::setPhotoLibraryAuthorizationStatus(PHAuthorizationStatus::denied);
         }},
        {"library that cannot be written", [](const std::filesystem::path& library) {
             // Its folder's place is taken by a file, so nothing can be created inside.
             std::filesystem::create_directories(library.parent_path());
             std::ofstream(library) << "not a folder";
         }},
    };
    for (const auto& [name, breakLibrary] : cases) {
        SCOPED_TRACE(name);
        // Removes whatever stands at the path, be it a folder or the plain file another case put
        // there.
        std::filesystem::remove_all(library());
        // Access is restored before the case applies its own fault, so the denial of the first
        // case can't be what fails the second.
        platform::detail::setPhotoLibraryAuthorizationStatus(PHAuthorizationStatus::authorized);
        breakLibrary(library());
        const auto screen = open(0);
        // Without a picture the tap would save nothing, and the alert would never come.
        ASSERT_TRUE(waitForImage(screen->mainImageView));

        driver.tap("downloadView");
        driver.waitFor("Can't Save the Image");
        EXPECT_TRUE(driver.find("Settings"));
        // Closes the alert before the next case opens its own screen.
        driver.tapAlertAction("Not Now");
        // In the second case the path is a plain file, which can't be listed as a folder, so the
        // type is checked first and filesIn runs only on a real folder.
        EXPECT_TRUE(!std::filesystem::is_directory(library()) || filesIn(library()).empty());
    }
}
