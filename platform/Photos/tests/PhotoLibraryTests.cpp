/*
 * Drives the photo library through its public calls and then checks the statuses and files that
 * result. The fixture keeps the config and library folders inside a scratch folder, and its
 * helpers turn an asynchronous call into a blocking one that also checks that the callback ran off
 * the main thread. Most permission states are set directly through the Settings page function, so
 * only the prompt tests need an answer from the driver or a setting.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Automation/AutomationDriver.h"
#include "ImageIO/ImageCodec.h"
#include "Photos/PHAssetChangeRequest.h"
#include "Photos/PHPhotoLibrary.h"
#include "Photos/PHPhotosError.h"
#include "TestSupport/Awaited.h"
#include "TestSupport/ScratchFolder.h"

using test_support::Awaited;
using platform::detail::setPhotoLibraryAuthorizationStatus;

namespace {

// The colour bytes are all 200 and only alpha varies: the default of 255 gives an image that is
// saved as JPEG, a lower value one that is saved as PNG.
std::shared_ptr<UIImage> solidImage(int width, int height, std::uint8_t alpha = 255) {
    platform::Bitmap bitmap{width, height,
                            std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200)};
    for (std::size_t index = 3; index < bitmap.rgba.size(); index += 4) bitmap.rgba[index] = alpha;
    return UIImage::make(std::move(bitmap));
}

std::vector<std::uint8_t> contentsOf(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are where text mode would translate line endings. A file
    // that cannot be opened reads as empty.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> fileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // A missing folder counts as an empty one, so a test can show that nothing was written even if
    // the library folder was never made.
    if (!std::filesystem::exists(folder)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so the names are sorted to be compared with a
    // literal list.
    std::sort(names.begin(), names.end());
    return names;
}

// Joins the completion's two arguments into the single value that Awaited holds.
struct ChangeResult {
    bool success;
    std::optional<platform::Error> error;
};

class PhotoLibraryTests : public ::testing::Test {
protected:
    // Must stay declared before library, whose initialiser uses it.
    test_support::ScratchFolder folder{{"config-dir", "photo-library-dir"}};
    std::filesystem::path library = folder / "photo-library-dir";

    PHAuthorizationStatus request() {
        Awaited<PHAuthorizationStatus> status;
        PHPhotoLibrary::requestAuthorization(PHAccessLevel::addOnly, status.callback());
        const auto answered = status.wait();
        EXPECT_FALSE(status.ranOnMainThread());
        // An answer that never arrives becomes notDetermined, a status that no caller of this
        // helper expects, so the caller's comparison fails as well.
        return answered.value_or(PHAuthorizationStatus::notDetermined);
    }

    // Puts all the images into one change, so they succeed or fail together. Separate changes take
    // separate calls.
    ChangeResult save(std::vector<std::shared_ptr<UIImage>> images) {
        Awaited<ChangeResult> result;
        PHPhotoLibrary::shared().performChanges(
            [images] {
                for (const auto& image : images) PHAssetChangeRequest::creationRequestForAsset(image);
            },
            [callback = result.callback()](bool success, std::optional<platform::Error> error) {
                callback({success, error});
            });
        auto outcome = result.wait();
        EXPECT_TRUE(outcome.has_value());
        EXPECT_FALSE(result.ranOnMainThread());
        // A missing outcome has already been recorded as a failure above; the fallback only avoids
        // reading an empty optional.
        return outcome.value_or(ChangeResult{false, std::nullopt});
    }
};

}  // namespace

TEST_F(PhotoLibraryTests, theDriversAnswerIsKeptSoTheNextRequestDoesNotAsk) {
    EXPECT_EQ(PHPhotoLibrary::authorizationStatus(PHAccessLevel::addOnly), PHAuthorizationStatus::notDetermined);
    Awaited<PHAuthorizationStatus> first;
    PHPhotoLibrary::requestAuthorization(PHAccessLevel::addOnly, first.callback());
    // Lets work queued on the main loop run first, so that the checks below see a request that is
    // really waiting for its answer.
    platform::MainRunLoop::drain();
    EXPECT_FALSE(first.arrived());
    ASSERT_EQ(platform::SystemPrompts::pending().size(), 1u);
    EXPECT_EQ(platform::SystemPrompts::pending()[0].kind, "photos");

    platform::AutomationDriver().answerPrompt("photos", "allow");
    EXPECT_EQ(first.wait(), PHAuthorizationStatus::authorized);
    // Nobody answers a prompt this time, so the status can only be the kept one.
    EXPECT_EQ(request(), PHAuthorizationStatus::authorized);
    EXPECT_TRUE(platform::SystemPrompts::pending().empty());

    // The answer lives in the config folder: another installation's folder has none.
    platform::Settings::shared().override("config-dir", (folder / "another").string());
    EXPECT_EQ(PHPhotoLibrary::authorizationStatus(PHAccessLevel::addOnly), PHAuthorizationStatus::notDetermined);
    platform::Settings::shared().override("config-dir", (folder / "config-dir").string());
    // The answer is found again once the setting points back, so the permission must follow the
    // current config folder and not hold on to the first status it read.
    EXPECT_EQ(PHPhotoLibrary::authorizationStatus(PHAccessLevel::addOnly), PHAuthorizationStatus::authorized);
}

TEST_F(PhotoLibraryTests, theSettingAnswersThePromptAtOnce) {
    // This override takes the place of the driver: the request is answered without anyone dealing
    // with a prompt.
    platform::Settings::shared().override("prompt-photos", "deny");
    EXPECT_EQ(request(), PHAuthorizationStatus::denied);
    platform::Settings::shared().removeOverride("prompt-photos");
    EXPECT_EQ(request(), PHAuthorizationStatus::denied);  // kept: the setting is no longer needed
    EXPECT_TRUE(platform::SystemPrompts::pending().empty());
}

TEST_F(PhotoLibraryTests, statusesSetByTheSettingsPageAreAnsweredWithoutAPrompt) {
    // notDetermined is left out because setting it forgets the status, and the next request would
    // then ask.
    for (const auto status : {PHAuthorizationStatus::restricted, PHAuthorizationStatus::limited,
                              PHAuthorizationStatus::denied, PHAuthorizationStatus::authorized}) {
        setPhotoLibraryAuthorizationStatus(status);
        EXPECT_EQ(PHPhotoLibrary::authorizationStatus(PHAccessLevel::addOnly), status);
        // A request must hand back even restricted and limited, which the prompt itself cannot
        // give.
        EXPECT_EQ(request(), status);
    }
    EXPECT_TRUE(platform::SystemPrompts::pending().empty());
}

TEST_F(PhotoLibraryTests, eachSavedImageBecomesANewFileAndNoneIsReplaced) {
    setPhotoLibraryAuthorizationStatus(PHAuthorizationStatus::authorized);
    std::filesystem::create_directories(library);
    // The taken number 7 makes the new files start at 8. The text file has no photo number and
    // must not disturb that.
    std::ofstream(library / "IMG_0007.jpg") << "the user's own photo";
    std::ofstream(library / "notes.txt") << "not a photo";

    // Requests are written in order and share one numbering across extensions: the opaque image
    // becomes 0008 as JPEG, the half-transparent one 0009 as PNG.
    const auto result = save({solidImage(40, 30), solidImage(8, 8, 128)});
    EXPECT_TRUE(result.success);
    EXPECT_FALSE(result.error);
    // A second change scans the folder again and goes on at 0010.
    EXPECT_TRUE(save({solidImage(12, 10)}).success);

    EXPECT_EQ(fileNames(library),
              (std::vector<std::string>{"IMG_0007.jpg", "IMG_0008.jpg", "IMG_0009.png", "IMG_0010.jpg", "notes.txt"}));
    const auto seven = contentsOf(library / "IMG_0007.jpg");
    EXPECT_EQ(std::string(seven.begin(), seven.end()), "the user's own photo");
    const auto opaque = platform::ImageCodec::decode(contentsOf(library / "IMG_0008.jpg"));
    ASSERT_TRUE(opaque);
    // Only the size is compared, since JPEG is lossy and may alter pixel values.
    EXPECT_EQ(opaque->width, 40);
    EXPECT_EQ(opaque->height, 30);
    const auto translucent = platform::ImageCodec::decode(contentsOf(library / "IMG_0009.png"));
    ASSERT_TRUE(translucent);
    EXPECT_EQ(translucent->rgba[3], 128);  // PNG keeps the transparency a JPEG would lose
}

TEST_F(PhotoLibraryTests, withoutAccessAChangeFailsAndWritesNothing) {
    // The case without a status must come first: once a later case has set one, it is kept and the
    // undetermined state is gone.
    const struct {
        std::optional<PHAuthorizationStatus> status;
        PHPhotosError::Code code;
    } cases[] = {
        {std::nullopt, PHPhotosError::Code::accessUserDenied},
        {PHAuthorizationStatus::denied, PHPhotosError::Code::accessUserDenied},
        {PHAuthorizationStatus::restricted, PHPhotosError::Code::accessRestricted},
    };
    for (const auto& testCase : cases) {
        if (testCase.status) setPhotoLibraryAuthorizationStatus(*testCase.status);
        const auto result = save({solidImage(4, 4)});
        EXPECT_FALSE(result.success);
        // An assertion rather than an expectation, because the next line dereferences the error.
        ASSERT_TRUE(result.error && result.error->is<PHPhotosError>());
        EXPECT_EQ(result.error->as<PHPhotosError>()->code, testCase.code);
    }
    EXPECT_TRUE(platform::SystemPrompts::pending().empty());  // saving never prompts
    EXPECT_TRUE(fileNames(library).empty());
}

TEST_F(PhotoLibraryTests, aChangeThatCannotBeCarriedOutWholeLeavesNothingBehind) {
    setPhotoLibraryAuthorizationStatus(PHAuthorizationStatus::authorized);
    // The good image comes first, so it is already written when the empty one fails. The empty
    // folder below therefore shows that it was removed again.
    const auto empty = save({solidImage(4, 4), UIImage::make()});
    EXPECT_FALSE(empty.success);
    ASSERT_TRUE(empty.error && empty.error->is<PHPhotosError>());
    EXPECT_EQ(empty.error->as<PHPhotosError>()->code, PHPhotosError::Code::invalidResource);
    EXPECT_TRUE(fileNames(library).empty());

    // The library's folder cannot be made: the failure is reported, not a success.
    std::filesystem::remove_all(library);
    std::ofstream(library) << "a file where the folder should be";
    const auto blocked = save({solidImage(4, 4)});
    EXPECT_FALSE(blocked.success);
    ASSERT_TRUE(blocked.error && blocked.error->is<PHPhotosError>());
    // A failed write gives invalid, as opposed to invalidResource for an image that cannot be
    // used.
    EXPECT_EQ(blocked.error->as<PHPhotosError>()->code, PHPhotosError::Code::invalid);
    EXPECT_NE(blocked.error->description().find("could not save the image"), std::string::npos);
}

// GoogleTest runs the statement in a child process, so the test run itself survives. An empty
// image will do, as the check for a block comes before the image is used.
TEST(PhotoLibraryDeathTest, aChangeRequestOutsideAChangeBlockStopsTheProgram) {
    EXPECT_DEATH(PHAssetChangeRequest::creationRequestForAsset(UIImage::make()),
                 "PHAssetChangeRequest can only be made inside a performChanges block");
}
