#include <gtest/gtest.h>

#include <fstream>

#include "Assemblys/Modules/Enhance/Common/EnhanceCell.h"
#include "Assemblys/Modules/Enhance/EnhanceAssembly.h"
#include "Assemblys/Modules/Enhance/View/EnhanceViewController.h"
#include "Assemblys/Modules/Enhance/tests/EnhanceTestSupport.h"
#include "Common/Services/UploadServiceAssembly.h"
#include "Common/Utilities/Units.h"
#include "ImageCache/RemoteImageCache.h"
#include "ImageIO/ImageCodec.h"
#include "UIKit/UINib.h"
#include "UIKit/UIScreen.h"

using standin::Endpoint;
using standin::Fault;

namespace {
// A small JPEG whose header says it is 8660 x 5774 pixels (50 MP): decoding it would take 200 MB.
std::vector<std::uint8_t> fiftyMegapixelJPEGHeader() {
    auto jpeg = platform::ImageCodec::encodeJPEG(platform::Bitmap{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 128)}, 0.8);
    // Looks for the baseline frame header, marker FF C0. After the marker come two length bytes
    // and one precision byte, so the height sits at offsets 5 and 6 and the width at 7 and 8, high
    // byte first: 5774 becomes 16 8E and 8660 becomes 21 D4 in hex. The bound keeps the last of
    // these offsets inside the buffer. Only the header changes; the picture data stays that of 16
    // x 16 pixels.
    for (std::size_t at = 0; at + 8 < jpeg.size(); ++at) {
        if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xC0) {
            jpeg[at + 5] = 5774 >> 8;
            jpeg[at + 6] = 5774 & 0xFF;
            jpeg[at + 7] = 8660 >> 8;
            jpeg[at + 8] = 8660 & 0xFF;
            break;
        }
    }
    return jpeg;
}

class EnhanceScreen : public enhance_test::EnhanceScreenTest {
protected:
    // The default options come from a static function because they are needed before the base
    // class, and so this object, is constructed.
    explicit EnhanceScreen(harness::AppOptions options = withPickerPhotos()) : EnhanceScreenTest(std::move(options)) {}
    static harness::AppOptions withPickerPhotos() {
        harness::AppOptions options;
        options.pickerPhotos = {"garden_640x480.jpg"};
        return options;
    }

    // The Enhance tab's root, as its coordinator shows it: no navigation bar.
    std::shared_ptr<EnhanceViewController> showList() {
        const auto module = showModule<EnhanceAssembly>();
        module.view->navigationController()->setNavigationBarHidden(true);
        driver.settle();
        return std::dynamic_pointer_cast<EnhanceViewController>(module.view);
    }

    // The orders as the service itself returns them, to compare with what the screen shows.
    std::vector<std::shared_ptr<EnhanceOrdersImages>> serviceList() {
        return app.container()->resolve<UploadServiceAssembly>().build()->enhanceOrders();
    }

    // Counts visible cells, so it suits only as many items as fit on the screen at once. The grid
    // is looked up once, before the wait, so the list must already be showing.
    void waitForGrid(std::size_t items) {
        const auto grid = std::dynamic_pointer_cast<UICollectionView>(driver.find("collectionView"));
        driver.waitUntil([&] { return !grid->isHidden() && grid->visibleCells().size() == items; }, 10,
                         [&] { return driver.dumpText(); });
    }

    // Waits until the full image of the item is in the image cache, where a save reads it.
    void waitForFullImage(const EnhanceOrdersImages& item) {
        waitForWork([&] { return RemoteImageCache::standard()->isCached(*item.url); }, "the full image is not cached");
    }

    std::size_t savedPhotos() {
        const auto folder = app.folder() / "photo-library-dir";
        // Iterating over a folder that does not exist would throw; before a first save that simply
        // means no photos.
        if (!std::filesystem::exists(folder)) return 0;
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }

    void addPickerFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // this returns. Opening it does not create the folder, which must exist already.
        std::ofstream(app.folder() / "picker-source-dir" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

// The same screen with the photo library prompt answered by a refusal.
class EnhanceWithoutPhotoAccess : public EnhanceScreen {
protected:
    EnhanceWithoutPhotoAccess() : EnhanceScreen(options()) {}
    static harness::AppOptions options() {
        harness::AppOptions options;
        options.promptAnswers["photos"] = "deny";
        return options;
    }
};
}  // namespace

TEST_F(EnhanceScreen, emptyAtFirstThenTheRefreshShowsTheNewestImageFirstWithItsSize) {
    seedEnhancedPhoto(300, 200);
    seedEnhancedPhoto(500, 400);
    const auto list = showList();
    EXPECT_EQ(list->title(), "Enhance");
    EXPECT_EQ(driver.text("titleLabel"), "Enhance");
    EXPECT_EQ(driver.text("createEnhanceTitleLabel"), "Enhance a Photo");

    waitForGrid(2);
    EXPECT_TRUE(list->noEnhanceStackView->isHidden());
    EXPECT_FALSE(list->collectionView->isHidden());
    const auto service = serviceList();
    ASSERT_EQ(service.size(), 2u);
    // The service lists the oldest order first and the screen the newest first, so the last order
    // here must be the first item there.
    const auto newest = service.back();
    EXPECT_EQ(list->output->items().front(), newest);
    EXPECT_EQ(driver.text("collectionView@0 > fileSizeLabel"),
              Units{std::stoull(*newest->size)}.readableSize());
    const auto cell = driver.find("collectionView@0");
    // Two columns share what 50 points of spacing leave: on a screen 390 points wide, each cell
    // would be 170 wide.
    EXPECT_EQ(cell->frame().size, (CGSize{(UIScreen::main().bounds().width() - 50) / 2, 231}));
    waitForWork(
        [&] {
            const auto first = std::dynamic_pointer_cast<EnhanceCell>(list->collectionView->cellForItem({0, 0}));
            return first && first->previewImageView->image();
        },
        "no picture in the first cell");
}

TEST_F(EnhanceScreen, withoutEnhancedPhotosTheEmptyStateShowsAndAFailedRefreshChangesNothing) {
    // Set before the list is shown, so that its first refresh already meets the error.
    server.injectFault(Endpoint::upscaleGetList, Fault::status(500));
    const auto list = showList();
    // A failed refresh leaves no change to wait for, so the clock is moved on before checking that
    // nothing happened, an alert included.
    driver.advance(10);
    EXPECT_TRUE(list->collectionView->isHidden());
    EXPECT_TRUE(driver.find("No enhanced photos yet"));
    EXPECT_TRUE(driver.find("Pick a photo and get it back sharper and more detailed."));
    EXPECT_FALSE(list->presentedViewController());
}

TEST_F(EnhanceScreen, theCellShowsTheFileSizeTheShortWay) {
    const auto cell = std::dynamic_pointer_cast<EnhanceCell>(UINib::named("EnhanceCell")->instantiate().front());
    ASSERT_TRUE(cell);
    // Absent, empty and non-numeric sizes count as zero. In the last case the digits on both sides
    // of the space are joined to 2048, which gives 2.0KB; reading only the leading number would
    // give 2.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "0.0KB"}, {"", "0.0KB"},         {"big", "0.0KB"},
        {"512", "512 bytes"},    {"2048", "2.0KB"},     {"2 048 bytes", "2.0KB"},
    };
    for (const auto& [size, text] : cases) {
        auto item = std::make_shared<EnhanceOrdersImages>();
        item->size = size;
        // One cell takes all the cases in turn, as a reused cell would, so each call must replace
        // the text of the one before.
        cell->configure(item);
        EXPECT_EQ(cell->fileSizeLabel->text(), text) << size.value_or("absent");
        EXPECT_FALSE(cell->blurView->isHidden());
    }
}

TEST_F(EnhanceScreen, aTapOnAnImageOpensItAloneAndTheCloseComesBack) {
    seedEnhancedPhoto(300, 200);
    showList();
    waitForGrid(1);
    driver.tap("collectionView@0");
    driver.waitFor("Result");
    const auto result = top<EnhanceResultViewController>();
    ASSERT_TRUE(result);
    // An image opened from the list has no picked photo to compare with, so only the single
    // picture shows.
    EXPECT_TRUE(result->beforeView->isHidden());
    EXPECT_FALSE(result->previewImageView->isHidden());
    driver.tap("closeButton");
    driver.waitFor("Enhance a Photo");
}

TEST_F(EnhanceScreen, downloadingFromTheGridSavesTheFullImageAndTheControlStaysGone) {
    seedEnhancedPhoto(300, 200);
    const auto list = showList();
    waitForGrid(1);
    const auto item = list->output->items().front();
    waitForFullImage(*item);
    driver.tap("collectionView@0 > blurView");
    // The file is written in real time, so it is awaited first; the control's disappearance is
    // then awaited through the driver.
    waitForWork([&] { return savedPhotos() == 1; }, "nothing saved");
    driver.waitUntilGone("collectionView@0 > blurView");
    EXPECT_TRUE(item->isDownloaded);

    // Back from another screen: a new refresh, the same item, still saved.
    driver.tap("collectionView@0");
    driver.waitFor("Result");
    driver.tap("closeButton");
    driver.waitFor("Enhance a Photo");
    waitForGrid(1);
    EXPECT_TRUE(driver.find("collectionView@0 > blurView")->isHidden());
}

TEST_F(EnhanceWithoutPhotoAccess, aDeniedSaveShowsTheSettingsAlertAndKeepsTheControl) {
    seedEnhancedPhoto(300, 200);
    const auto list = showList();
    waitForGrid(1);
    // With the image already cached, the refusal of access is what makes the save fail.
    waitForFullImage(*list->output->items().front());
    driver.tap("collectionView@0 > blurView");
    driver.waitFor("Can't Save the Image");
    driver.tapAlertAction("Not Now");
    EXPECT_FALSE(driver.find("collectionView@0 > blurView")->isHidden());
    EXPECT_EQ(savedPhotos(), 0u);
}

TEST_F(EnhanceScreen, theCreateButtonPicksOnePhotoForThePreview) {
    showList();
    driver.tap("Enhance a Photo");
    const auto picker = driver.find("PHPickerViewController");
    ASSERT_TRUE(picker);
    driver.cancelPicker();
    driver.waitFor("Enhance a Photo");
    // Cancelling must leave the list as the only screen on the stack; the second attempt then
    // starts from the same state.
    EXPECT_EQ(stack().size(), 1u);

    driver.tap("Enhance a Photo");
    driver.pick({"garden_640x480.jpg"});
    driver.waitFor("Preview");
    const auto preview = top<EnhanceResultViewController>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->previewImageView->image()->size(), (CGSize{640, 480}));
}

TEST_F(EnhanceScreen, aPickedFileThatIsNoImageOrTooLargeIsRefusedWithAClearMessage) {
    // Plain text under a photo's file name, so the name alone cannot get it accepted.
    addPickerFile("notes.jpg", {'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't'});
    addPickerFile("huge.jpg", fiftyMegapixelJPEGHeader());
    const std::pair<std::string, std::string> cases[] = {
        {"notes.jpg", "The file you picked is not a photo we can open. Please pick another one."},
        {"huge.jpg", "This photo has 50 megapixels; photos of up to 40 megapixels can be enhanced. Please pick a "
                     "smaller one."},
    };
    showList();
    // Both files go through the same list, so each alert must be gone before the next tap. For the
    // second, 8660 x 5774 is 50,002,840 pixels, shown as 50 megapixels and over the limit of 40.
    for (const auto& [file, message] : cases) {
        driver.tap("Enhance a Photo");
        driver.pick({file});
        driver.waitFor("This Photo Can't Be Enhanced");
        EXPECT_TRUE(driver.find(message)) << file;
        driver.tapAlertAction("OK");
        driver.waitUntilGone("This Photo Can't Be Enhanced");
        EXPECT_EQ(stack().size(), 1u) << file;  // no preview
    }
}
