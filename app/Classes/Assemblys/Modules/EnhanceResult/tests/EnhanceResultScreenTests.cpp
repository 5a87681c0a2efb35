#include <gtest/gtest.h>

#include "Assemblys/Modules/Enhance/tests/EnhanceTestSupport.h"
#include "Assemblys/Modules/EnhanceUpload/View/EnhanceUploadViewController.h"
#include "BlurView/TintedBlurView.h"
#include "Foundation/AtomicFile.h"
#include "ImageCache/RemoteImageCache.h"
#include "ProgressHUD/HUDView.h"
#include "Render/Screenshot.h"
#include "UIKit/ShareRecord.h"
#include "UIKit/UIActivityViewController.h"

using standin::Endpoint;
using standin::Fault;

namespace {
// Decodes a file the app wrote, so tests can check the real size of what was saved; null when the
// file cannot be read.
std::shared_ptr<UIImage> imageInFile(const std::filesystem::path& file) {
    const auto contents = platform::detail::readFile(file);
    if (!contents) return nullptr;
    return UIImage::fromData(std::span(reinterpret_cast<const std::uint8_t*>(contents->data()), contents->size()));
}

// A missing folder counts as empty, since directory_iterator would throw on it and a test that
// saves nothing may find none. The order of the files is unspecified.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

class EnhanceResultScreen : public enhance_test::EnhanceScreenTest {
protected:
    explicit EnhanceResultScreen(harness::AppOptions options = withPickerPhotos()) : EnhanceScreenTest(std::move(options)) {
        // The record is shared across the process, so entries of an earlier test would otherwise
        // be counted in this one.
        platform::ShareRecord::shared().clear();
    }
    static harness::AppOptions withPickerPhotos() {
        harness::AppOptions options;
        options.pickerPhotos = {"garden_640x480.jpg", "harbour_800x600.jpg"};
        return options;
    }

    // An upscaled image larger than the screen shows it, as the stand-in serves it.
    std::string upscaledURL() const { return server.serverRoot() + "img/upscaled_3000x2250.jpg"; }

    // Gives the module a url and no before image, which makes it show the result alone.
    void showResultFromList(const std::string& url) {
        showModule<EnhanceResultAssembly>([&](EnhanceResultModuleInput& input) { input.setImageURL(url); });
    }
    void showComparison(std::shared_ptr<UIImage> before, const std::string& after) {
        showModule<EnhanceResultAssembly>([&](EnhanceResultModuleInput& input) {
            input.setBeforeImage(std::move(before));
            input.setAfterImage(after);
        });
    }
    std::shared_ptr<EnhanceResultViewController> screen() { return top<EnhanceResultViewController>(); }

    // Waits until the screen's picture is loaded (alone) or the comparer is up.
    void waitForPicture() {
        // Either outcome ends the wait: a lone result fills previewImageView, a comparison creates
        // the comparer. An empty image does not count as loaded.
        waitForWork(
            [&] {
                const auto shown = screen();
                return shown && (shown->comparer() || (shown->previewImageView->image() &&
                                                       !shown->previewImageView->image()->isEmpty()));
            },
            "no picture");
    }

    std::vector<std::filesystem::path> savedPhotos() { return filesIn(app.folder() / "photo-library-dir"); }
};

class EnhanceResultWithoutPhotoAccess : public EnhanceResultScreen {
protected:
    // options() is static, so it can be called before the base is constructed.
    EnhanceResultWithoutPhotoAccess() : EnhanceResultScreen(options()) {}
    static harness::AppOptions options() {
        harness::AppOptions options;
        options.promptAnswers["photos"] = "deny";
        return options;
    }
};
}  // namespace

TEST_F(EnhanceResultScreen, previewShowsThePickedPhotoAndAnotherPickedPhotoIsTheOneUploaded) {
    const auto photo = enhance_test::solidPhoto(300, 200, 10, 200, 10);
    showPreview(photo);
    const auto preview = screen();
    EXPECT_EQ(preview->title(), "EnhanceResult");
    EXPECT_EQ(driver.text("titleLabel"), "Preview");
    EXPECT_EQ(driver.text("downloadTitleLabel"), "Next");
    EXPECT_EQ(driver.text("shareTitleLabel"), "Another Photo");
    EXPECT_TRUE(preview->beforeView->isHidden());
    EXPECT_TRUE(preview->afterView->isHidden());
    EXPECT_TRUE(preview->downloadImageView->isHidden());
    // Compares pointers: the view must hold the very photo handed in.
    EXPECT_EQ(preview->previewImageView->image(), photo);

    driver.tap("Another Photo");
    driver.cancelPicker();  // cancelling keeps the photo
    driver.waitUntilGone("PHPickerViewController");
    EXPECT_EQ(preview->previewImageView->image(), photo);

    driver.tap("Another Photo");
    const auto picker = std::dynamic_pointer_cast<PHPickerViewController>(preview->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->configuration().selectionLimit, 1);
    driver.pick({"harbour_800x600.jpg"});
    waitForWork([&] { return preview->previewImageView->image() != photo; }, "no new photo");
    const auto picked = preview->previewImageView->image();
    EXPECT_EQ(picked->size(), (CGSize{800, 600}));

    driver.tap("Next");
    waitForUploadScreen();
    // The same object must arrive, which proves that Next sends the replacement and not the first
    // photo.
    EXPECT_EQ(top<EnhanceUploadViewController>()->backgroundImageView->image(), picked);
}

TEST_F(EnhanceResultScreen, fromTheListTheImageShowsAloneAndDownloadSavesTheFullImageBehindTheHUD) {
    showResultFromList(upscaledURL());
    waitForPicture();
    const auto result = screen();
    EXPECT_EQ(driver.text("titleLabel"), "Result");
    EXPECT_EQ(driver.text("downloadTitleLabel"), "Download");
    EXPECT_EQ(driver.text("shareTitleLabel"), "Share");
    EXPECT_TRUE(result->beforeView->isHidden());
    EXPECT_TRUE(result->afterView->isHidden());
    EXPECT_FALSE(result->comparer());
    // Shown downsampled to the picture area, which is smaller than the image.
    EXPECT_LT(result->previewImageView->image()->bitmap().width, 3000);

    driver.tap("Download");
    // Checked without a wait, because the tap handler shows the HUD before it looks up the cached
    // image.
    EXPECT_TRUE(result->hud->isVisible());
    waitForWork([&] { return savedPhotos().size() == 1; }, "nothing saved");
    waitForWork([&] { return !result->hud->isVisible(); }, "the HUD stays");
    const auto saved = imageInFile(savedPhotos().front());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), (CGSize{3000, 2250}));  // the full image, not the one on screen
}

TEST_F(EnhanceResultScreen, shareOffersTheFullImageAndTheSheetCanSaveItToAFolder) {
    showResultFromList(upscaledURL());
    waitForPicture();
    // Share falls back to the picture on screen when the cache lookup fails. That picture is
    // downsampled, so tapping too early could fail the 3000 by 2250 check below.
    waitForWork([&] { return RemoteImageCache::standard()->isCached(upscaledURL()); }, "the full image is not cached");
    driver.tap("Share");
    driver.waitFor("Save to Files");
    // The router presents the sheet on the navigation controller, so it is looked up there.
    const auto sheet = std::dynamic_pointer_cast<UIActivityViewController>(
        screen()->navigationController()->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->modalPresentationStyle(), UIModalPresentationStyle::overFullScreen);
    auto entries = platform::ShareRecord::shared().entries();
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].items.size(), 1u);
    // any_cast needs the exact type that share() stored, a shared_ptr<UIImage>, and throws for
    // another.
    EXPECT_EQ(std::any_cast<std::shared_ptr<UIImage>>(entries[0].items[0])->size(), (CGSize{3000, 2250}));

    driver.tap("Save to Files");
    driver.waitUntilGone("Save to Files");
    const auto written = filesIn(app.folder() / "share-dir");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(imageInFile(written[0])->size(), (CGSize{3000, 2250}));
}

TEST_F(EnhanceResultScreen, theComparerShowsBeforeLeftOfTheHandleAndTheLabelsFadeAsItIsDragged) {
    const auto red = enhance_test::solidPhoto(400, 300, 255, 0, 0);
    showComparison(red, upscaledURL());
    const auto result = screen();
    EXPECT_FALSE(result->beforeView->isHidden());
    EXPECT_EQ(result->beforeView->subviews().size(), 1u);  // the label alone until the comparer comes
    waitForPicture();
    const auto comparer = result->comparer();
    EXPECT_EQ(comparer->superview(), result->childView);
    // First in the list means lowest in the stack, so the comparer lies under the other subviews.
    EXPECT_EQ(result->childView->subviews().front(), comparer);
    EXPECT_EQ(std::dynamic_pointer_cast<UIImageView>(comparer->views().second)->image(), red);
    EXPECT_EQ(result->beforeView->alpha(), 1);  // no drag yet
    EXPECT_TRUE(std::dynamic_pointer_cast<TintedBlurView>(result->beforeView->subviews().front()));

    const CGFloat width = result->childView->bounds().width();
    // With a width of 320 the rows are x 80 with alphas 80 / 300 and 1, x 240 with 1 and 0.25, and
    // x 160 with 160 / 300 and 1. The last row pins the exact middle to the left-half rule.
    const struct {
        CGFloat x;
        CGFloat beforeAlpha;
        CGFloat afterAlpha;
    } cases[] = {
        {width / 4, (width / 4) / (width - 20), 1},
        {width * 3 / 4, 1, 0.25},
        {width / 2, (width / 2) / (width - 20), 1},
    };
    for (const auto& [x, beforeAlpha, afterAlpha] : cases) {
        const auto handle = comparer->sliderCircle();
        // The drag starts at 25 and ends at 25 plus the distance still to go, since each row
        // begins where the last one left the handle: from a centre at 160 to x 80 it ends at -55.
        driver.drag("sliderCircle", {25, 25}, {25 + x - handle->center().x, 25});
        EXPECT_FLOAT_EQ(handle->center().x, x);
        EXPECT_FLOAT_EQ(result->beforeView->alpha(), beforeAlpha) << x;
        EXPECT_FLOAT_EQ(result->afterView->alpha(), afterAlpha) << x;

        // In pixels: the red before photo left of the handle, the upscaled image right of it.
        const auto pixels = platform::renderView(*result->childView, 1);
        const auto isRed = [&](int px) {
            // Samples the row a third of the way down, at four bytes a pixel: in an image 320 wide
            // and 240 high, pixel 76 starts at byte (80 * 320 + 76) * 4 = 102704.
            const auto* rgba = &pixels.rgba[(static_cast<std::size_t>(pixels.height / 3) * pixels.width + px) * 4];
            // Near-red is enough, so slight colour changes from drawing the photo do not fail the
            // test.
            return rgba[0] > 240 && rgba[1] < 20 && rgba[2] < 20;
        };
        // At scale 1 a point is a pixel, so x serves as a pixel column; 4 pixels to each side keep
        // the samples off the dividing edge.
        EXPECT_TRUE(isRed(static_cast<int>(x) - 4)) << x;
        EXPECT_FALSE(isRed(static_cast<int>(x) + 4)) << x;
    }
}

TEST_F(EnhanceResultScreen, aResultURLThatIsNoImageLeavesThePictureEmptyWithoutAMessage) {
    const struct {
        const char* name;
        std::string url;
        std::optional<Fault> fault;
    } cases[] = {
        {"not an image", upscaledURL(), Fault::notJson()},
        {"gone", upscaledURL(), Fault::status(404)},
        {"no url", "", std::nullopt},
    };
    for (const auto& [name, url, fault] : cases) {
        if (fault) server.injectFault(Endpoint::image, *fault);
        showComparison(enhance_test::solidPhoto(40, 30, 255, 0, 0), url);
        // No picture will appear that could be waited for, so time is moved on instead.
        driver.advance(30);
        const auto result = screen();
        EXPECT_FALSE(result->comparer()) << name;
        EXPECT_EQ(driver.text("titleLabel"), "Result") << name;
        EXPECT_FALSE(result->presentedViewController()) << name;  // no alert
        driver.tap("Download");  // nothing is in the cache: the HUD comes and goes, nothing is saved
        waitForWork([&] { return !result->hud->isVisible(); }, "the HUD stays");
        EXPECT_TRUE(savedPhotos().empty()) << name;
        // A fault left in place would carry over into the next row.
        server.removeAllFaults();
    }
}

TEST_F(EnhanceResultWithoutPhotoAccess, aDeniedSaveTakesTheHUDDownAndOffersTheSettings) {
    showResultFromList(upscaledURL());
    waitForPicture();
    // With the image cached, Download gets as far as saving, so the denial is tested and not a
    // failed lookup.
    waitForWork([&] { return RemoteImageCache::standard()->isCached(upscaledURL()); }, "the full image is not cached");
    driver.tap("Download");
    driver.waitFor("Can't Save the Image");
    EXPECT_TRUE(driver.find("Allow Orvelle to add photos to your library in Settings, then try again."));
    EXPECT_TRUE(driver.find("Settings"));
    // Checked while the alert is still open: the HUD must not wait for an answer.
    EXPECT_FALSE(screen()->hud->isVisible());
    EXPECT_TRUE(savedPhotos().empty());
    driver.tapAlertAction("Not Now");
    driver.waitUntilGone("Can't Save the Image");
}

TEST_F(EnhanceResultScreen, closeGoesBackToTheBottomOfTheFlowFromEveryMode) {
    showPreview(enhance_test::solidPhoto(300, 200, 10, 200, 10));
    driver.tap("Next");
    // The upload and the polling have to run through before this title appears.
    driver.waitFor("Result", 30);
    // Preview, upload and result are stacked by now.
    EXPECT_EQ(stack().size(), 3u);
    driver.tap("closeButton");
    driver.waitFor("Preview");
    // closeFlow pops to the root, which is the preview here because this test opened it first.
    EXPECT_EQ(stack().size(), 1u);
}
