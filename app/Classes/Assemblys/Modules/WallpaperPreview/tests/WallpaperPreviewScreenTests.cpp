/*
 * Runs the preview screen against a test server and a simulated photo library. The fixture opens
 * the screen for a chosen address, and the tests then tap its buttons and check the image, the
 * alerts and the number of saved photos. Photo access is fixed when the fixture is built, so the
 * refused case has a fixture of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "Assemblys/Modules/WallpaperPreview/WallpaperPreviewAssembly.h"
#include "Common/Modules/tests/FrameTestModule.h"
#include "Harness/PhotoLibrary.h"
#include "Harness/ScreenTest.h"
#include "Harness/WaitUntil.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIImageView.h"

using standin::Endpoint;
using standin::Fault;

namespace {
// The preview of one image, as the two lists open it.
class WallpaperPreviewScreen : public harness::ScreenTest {
protected:
    // The access setting goes into the base constructor, so it is in place before a test body
    // opens the screen.
    explicit WallpaperPreviewScreen(const std::string& photoAccess = "allow")
        : ScreenTest(harness::withPhotoAccess(photoAccess)) {}

    void open(const std::string& url) {
        // The address goes in through the module input, the same way the Wallpapers router passes
        // it.
        const auto module =
            showModule<WallpaperPreviewAssembly>([&](WallpaperPreviewModuleInput& input) { input.setUrl(url); });
        module.view->navigationController()->setNavigationBarHidden(true);  // as the tab flows keep it
    }
    std::string image(const std::string& name) { return server.serverRoot() + "img/" + name; }

    std::shared_ptr<UIImage> shownImage() {
        // The cast result is used without a check, so the preview must be on screen when this is
        // called.
        return std::dynamic_pointer_cast<UIImageView>(driver.find("wallpaperImageView"))->image();
    }
    // Returns false if the image never arrives, which lets a test stop with ASSERT_TRUE before it
    // touches a null image.
    bool waitForImage() {
        return harness::waitUntil(driver, [&] { return shownImage() != nullptr; });
    }
    std::size_t photosInLibrary() const { return harness::photosInLibrary(app); }
};

// TEST_F builds its fixture without arguments, so the denied setting needs a subclass to supply
// it.
class WallpaperPreviewWithoutPhotoAccess : public WallpaperPreviewScreen {
protected:
    WallpaperPreviewWithoutPhotoAccess() : WallpaperPreviewScreen("deny") {}
};
}  // namespace

TEST_F(WallpaperPreviewScreen, showsTheImageOfItsAddressAndSavesItOnceThenTheSaveButtonIsGone) {
    open(image("lake-at-dawn_720x1280.jpg"));
    EXPECT_EQ(driver.find("WallpaperPreviewViewController")->owningViewController()->title(), "WallpaperPreview");
    EXPECT_EQ(driver.text("saveButton"), "Save");
    ASSERT_TRUE(waitForImage());
    // The name ends in the expected size: lake-at-dawn_720x1280 has to arrive as 720 by 1280.
    EXPECT_EQ(shownImage()->size(), CGSize(720, 1280));

    driver.tap("saveButton");
    // The button hides only in the saved callback, so waiting for that also waits for the photo to
    // be stored before the count is read.
    ASSERT_TRUE(harness::waitUntil(driver, [&] { return driver.find("saveButton")->isHidden(); }));
    EXPECT_EQ(photosInLibrary(), 1u);
    EXPECT_FALSE(driver.find("Can't Save the Image"));
}

TEST_F(WallpaperPreviewScreen, anAddressWithoutAShowableImageLeavesTheScreenEmptyAndSaveDoesNothing) {
    // Each case ends with no image, for a different reason; why is printed with a failed
    // expectation to tell which case it was.
    const struct {
        std::string url;
        bool servedAsText;
        const char* why;
    } cases[] = {
        {"not an address", false, "no address"},
        {"", false, "empty text"},
        {image("missing"), false, "404"},
        {image("not-a-picture_720x1280.jpg"), true, "a body that is not an image"},
    };
    for (const auto& [url, servedAsText, why] : cases) {
        // The fault has to be in place before open, because opening the screen starts the
        // download.
        if (servedAsText) server.injectFault(Endpoint::image, Fault::notJson());
        open(url);
        driver.letWorkFinish();
        EXPECT_FALSE(shownImage()) << why;
        // With a null image, save returns before it reaches the presenter, so neither the alert
        // nor the hiding of the button can follow.
        driver.tap("saveButton");
        driver.advance(1);
        EXPECT_FALSE(driver.find("saveButton")->isHidden()) << why;
        EXPECT_FALSE(driver.find("Can't Save the Image")) << why;
    }
    // Checked once after the loop, so it covers the taps of all four cases together.
    EXPECT_EQ(photosInLibrary(), 0u);
}

// Puts a plain test screen beneath the preview, so that going back has somewhere to land.
TEST_F(WallpaperPreviewScreen, backReturnsToTheScreenThatOpenedThePreview) {
    registerFrameTestStoryboard();
    app.container()->apply<FrameTestAssembly>();
    const auto list = showModule<FrameTestAssembly>();
    list.view->navigationController()->setNavigationBarHidden(true);
    const auto router = std::dynamic_pointer_cast<FrameTestPresenter>(list.output)->router;
    // The preview is built with the list's own coordinator, because the preview's router pops
    // through the coordinator it was given and must act on the same navigation.
    const auto coordinator = std::dynamic_pointer_cast<BaseModuleRouter>(router)->coordinator();
    const auto preview = app.container()->resolve<WallpaperPreviewAssembly>().build(coordinator);
    // Set before the push, since the address is read when the view loads.
    preview.input->setUrl(image("lake-at-dawn_720x1280.jpg"));
    coordinator->router()->push(preview, false);
    driver.waitFor("WallpaperPreviewViewController");

    driver.tap("backButton");
    driver.waitUntilGone("WallpaperPreviewViewController");
    EXPECT_TRUE(driver.find("FrameTestViewController"));
}

// Tries to save twice and leaves the alert by a different button each time; after both, the save
// button is still there and the library is still empty.
TEST_F(WallpaperPreviewWithoutPhotoAccess, aRefusedSaveShowsTheSettingsAlertAndKeepsTheButtonForAnotherTry) {
    open(image("lake-at-dawn_720x1280.jpg"));
    ASSERT_TRUE(waitForImage());

    driver.tap("saveButton");
    driver.waitFor("Can't Save the Image");
    EXPECT_TRUE(driver.find("Allow Orvelle to add photos to your library in Settings, then try again."));
    driver.tapAlertAction("Settings");
    driver.waitUntilGone("Can't Save the Image");
    // Stops the test here if no address was opened, because back() on an empty list is undefined.
    ASSERT_FALSE(UIApplication::shared().openedURLs().empty());
    EXPECT_EQ(UIApplication::shared().openedURLs().back().absoluteString(), UIApplication::openSettingsURLString);

    EXPECT_FALSE(driver.find("saveButton")->isHidden());
    // The second tap shows the alert again, so the first refusal has not blocked later tries.
    driver.tap("saveButton");
    driver.waitFor("Can't Save the Image");
    driver.tapAlertAction("Not Now");
    EXPECT_FALSE(driver.find("saveButton")->isHidden());
    EXPECT_EQ(photosInLibrary(), 0u);
}
