/*
 * Checks how saving an image deals with photo access, with failures of the library and with the
 * one review request of an installation. The tests choose the answer to the photo prompt, save
 * through the service, run the main loop until the promise settles and then count the saved files
 * and the review requests. The review comes after the save has settled, so tests that expect one
 * wait for the isRated flag before they count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Common/Services/AppConfigService.h"
#include "Common/Services/ImageHelperError.h"
#include "Common/Services/ImageService.h"
#include "Photos/PHPhotoLibrary.h"
#include "Photos/PHPhotosError.h"
#include "StoreKit/SKStoreReviewController.h"
#include "TestSupport/Awaited.h"
#include "TestSupport/ScratchFolder.h"
#include "UIKit/SystemPrompt.h"

namespace {

class ImageServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        UserDefaults::standard().register_(appConfigDefaults());
        UIApplication::shared().windowScene()->setActivationState(UISceneActivationState::foregroundActive);
        // The recorded requests are shared by the whole process, so each test counts from the
        // number it started with: 3 before and 4 after make one review.
        reviewsBefore = SKStoreReviewController::requestedScenes().size();
    }
    // The override is process-wide too; left in place, it would answer the prompt of a later test
    // that wants it to stay open.
    void TearDown() override { platform::Settings::shared().removeOverride("prompt-photos"); }

    static void answerPhotoPrompt(const std::string& choice) {
        platform::Settings::shared().override("prompt-photos", choice);
    }

    std::size_t savedFiles() const {
        // The folder may not exist when nothing was saved, and iterating a missing folder throws.
        // The path must not be a plain file when this is called.
        if (!std::filesystem::exists(library)) return 0;
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(library), {}));
    }
    std::size_t reviews() const {
        // Runs what is still queued on the main loop first; otherwise a request on its way would
        // be missed and a count of 0 would prove nothing.
        platform::MainRunLoop::drain();
        return SKStoreReviewController::requestedScenes().size() - reviewsBefore;
    }
    static bool isRated() { return AppConfigService().value<bool>(AppConfigKey::isRated); }
    // The review is asked for after the promise has settled, on the queue of the library's answer.
    static bool becomesRated() {
        return platform::MainRunLoop::runUntil([] { return isRated(); });
    }

    static Promise<bool> settled(Promise<bool> promise) {
        // Keeps the main loop running while it waits; blocking this thread would hold up the
        // answers that the loop has to deliver.
        EXPECT_TRUE(platform::MainRunLoop::runUntil([&] { return !promise.isPending(); }));
        return promise;
    }

    // Declared before the service and the library path: members are made in this order, and the
    // path is derived from the folder.
    test_support::ScratchFolder folder{{"config-dir", "photo-library-dir"}};
    std::filesystem::path library = folder / "photo-library-dir";
    std::shared_ptr<ImageService> service = std::make_shared<ImageService>(std::make_shared<AppConfigService>());
    // 4 x 4 pixels of 4 bytes each make the 64 bytes.
    std::shared_ptr<UIImage> image = UIImage::make(platform::Bitmap{4, 4, std::vector<std::uint8_t>(64, 200)});
    std::size_t reviewsBefore = 0;
};

}  // namespace

TEST_F(ImageServiceTest, withoutAccessItRejectsWithNoPermissionAndTouchesNothing) {
    answerPhotoPrompt("deny");
    const auto saved = settled(service->saveImage(image));
    ASSERT_TRUE(saved.error());
    EXPECT_EQ(*saved.error()->as<ImageHelperError>(), ImageHelperError::noPermission());
    EXPECT_EQ(savedFiles(), 0u);
    EXPECT_EQ(reviews(), 0u);
    EXPECT_FALSE(isRated());
}

TEST_F(ImageServiceTest, theFirstSaveOfAnInstallationAsksOnceForAReview) {
    answerPhotoPrompt("allow");
    EXPECT_EQ(settled(service->saveImage(image)).value(), true);
    // The flag is awaited before counting, because the save settles before the review is asked
    // for.
    ASSERT_TRUE(becomesRated());
    EXPECT_EQ(reviews(), 1u);
    // The second save finds the flag set: the files go from 1 to 2 while the reviews stay at 1.
    EXPECT_EQ(settled(service->saveImage(image)).value(), true);
    EXPECT_EQ(reviews(), 1u);
    EXPECT_EQ(savedFiles(), 2u);
}

TEST_F(ImageServiceTest, aLibraryFailureIsPassedOnAndStillCountsForTheReview) {
    answerPhotoPrompt("allow");
    std::filesystem::create_directories(library.parent_path());
    // A plain file in the place of the folder makes the save fail after access was granted, so the
    // error comes from the library and not from the permission check.
    std::ofstream(library) << "a file where the library folder should be";
    const auto saved = settled(service->saveImage(image));
    ASSERT_TRUE(saved.error());
    EXPECT_TRUE(saved.error()->is<PHPhotosError>());
    ASSERT_TRUE(becomesRated());
    EXPECT_EQ(reviews(), 1u);
}

TEST_F(ImageServiceTest, aServiceReleasedBeforeTheLibraryAnswersAsksForNoReview) {
    // No answer is set up in this test, so the prompt stays open and the save stops halfway.
    auto saving = service->saveImage(image);
    ASSERT_TRUE(platform::MainRunLoop::runUntil([] { return !platform::SystemPrompts::pending().empty(); }));
    // The service goes after the prompt has appeared and before it is answered. The save must
    // still finish with true, while the review, which needs the service, is left out.
    service.reset();
    ASSERT_TRUE(platform::SystemPrompts::answer("photos", "allow"));
    EXPECT_EQ(settled(saving).value(), true);
    EXPECT_EQ(reviews(), 0u);
    EXPECT_FALSE(isRated());
}

TEST_F(ImageServiceTest, multiSaveNeitherAsksForAccessNorForAReview) {
    answerPhotoPrompt("allow");
    // Access is granted beforehand, since multiSaveImage does not ask for it. The callback is
    // ignored; the loop below watches the status instead.
    PHPhotoLibrary::requestAuthorization(PHAccessLevel::addOnly, [](PHAuthorizationStatus) {});
    ASSERT_TRUE(platform::MainRunLoop::runUntil([] {
        return PHPhotoLibrary::authorizationStatus(PHAccessLevel::addOnly) == PHAuthorizationStatus::authorized;
    }));
    test_support::Awaited<bool> saved;
    // Capturing starts after the access request, so the text compared below is what the save alone
    // printed.
    testing::internal::CaptureStdout();
    service->multiSaveImage(image, saved.callback());
    EXPECT_EQ(saved.wait(), true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MULTI SAVE true nil\n");
    EXPECT_EQ(reviews(), 0u);
    EXPECT_FALSE(isRated());
}
