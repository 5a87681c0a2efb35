#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Assemblys/Modules/UploadingPhotos/tests/OrderSteps.h"
#include "Dispatch/MainRunLoop.h"
#include "Harness/ScreenTest.h"
#include "ImageIO/ImageCodec.h"

using standin::Endpoint;

namespace {
std::vector<std::filesystem::path> photosIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The app launched as on a later run (the tab screen at once), with selfies in the photo picker.
class AvatarOrderWalk : public harness::ScreenTest {
protected:
    AvatarOrderWalk() : ScreenTest(options()) {}

    static harness::AppOptions options() {
        harness::AppOptions options;
        options.laterRun = true;
        for (int index = 1; index <= 5; ++index) {
            options.pickerPhotos.push_back("selfie-" + std::to_string(index) + "_900x1200.jpg");
        }
        return options;
    }

    std::filesystem::path library() const { return app.folder() / "photo-library-dir"; }
};
}  // namespace

// From the order list, a new order runs through photo choice, upload, gender and styles to the waiting screen; the
// stand-in finishes it on its clock; back on the list the row shows it done, its gallery opens, and one image and
// then the whole pack are saved to the photo library, each a complete JPEG of the served size.
TEST_F(AvatarOrderWalk, aNewOrderFromTheListToItsPackSavedInThePhotoLibrary) {
    driver.waitFor("No avatars yet");
    driver.tap("newAvatarsView");
    driver.waitFor("choosePhotoButton");
    // The new order's id has come back before the photos go up under it.
    order_steps::waitForRequests(server, Endpoint::orderNew, 1);
    ASSERT_TRUE(driver.letWorkFinish());
    driver.tap("choosePhotoButton");
    driver.pick(options().pickerPhotos);
    driver.waitFor("UploadingPhotosViewController");
    // The photos are encoded and sent in real time, while a wait on the clock would run into the uploads' timeout.
    order_steps::waitForRequests(server, Endpoint::uploadImgFinish, 1);
    driver.waitFor("UploadSettingsViewController", 30);
    ASSERT_EQ(server.requests(Endpoint::uploadImgOne).size(), 5u);

    driver.tap("tableView@0");  // "Woman"
    driver.tap("continueButton");
    driver.waitFor("Pick Your Styles");
    driver.tap("continueButton");
    driver.waitFor("GenerationTimeViewController");
    const auto submitted = server.requests(Endpoint::orderSelect);
    ASSERT_EQ(submitted.size(), 1u);
    const auto styles = submitted.front().queryValue("categories_list").value_or("");

    driver.advance(21 * 60 + 1);  // the stand-in queues the order for a minute and makes it in twenty
    driver.tap("hideButton");
    driver.waitFor("Avatar Pack 1");
    EXPECT_EQ(driver.text("tableView@0 > titleLabel"), "Avatar Pack 1");

    driver.tap("tableView@0");
    driver.waitFor("PackPreviewViewController");
    driver.waitFor("downloadAllMbLabel");
    platform::MainRunLoop::runUntil([&] {
        const auto tile = std::dynamic_pointer_cast<UIImageView>(driver.find("collectionView@0 > imageView"));
        return tile && tile->image();
    });
    driver.tap("collectionView@0 > blurView");
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return photosIn(library()).size() == 1; }));

    driver.tap("downloadAllView");
    driver.waitFor("Saved to Photos", 60);
    const auto packSize = static_cast<std::size_t>(std::count(styles.begin(), styles.end(), ',') + 1) * 4;
    const auto saved = photosIn(library());
    ASSERT_EQ(saved.size(), 1 + packSize);
    for (const auto& file : saved) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_EQ(file.extension(), ".jpg");
        const auto contents = contentsOf(file);
        const auto format = platform::ImageCodec::inspect(contents);
        ASSERT_TRUE(format);
        EXPECT_EQ(format->format, platform::ImageFormat::jpeg);
        const auto decoded = platform::ImageCodec::decode(contents);
        ASSERT_TRUE(decoded);  // the whole file decodes
        EXPECT_EQ(decoded->width, 512);
        EXPECT_EQ(decoded->height, 512);
    }
}
