/*
 * Runs the upload screen against a test server and reads the result from the screen, the recorded
 * requests and the app's clock. The expected times share one pattern: the first status check goes
 * out at once, an answered check is followed by a one second pause, and a failed one by none.
 * Requests stay recorded between rounds, so a test that opens the screen again clears them first.
 */
#include <gtest/gtest.h>

#include "Assemblys/Modules/Enhance/tests/EnhanceTestSupport.h"
#include "Assemblys/Modules/EnhanceUpload/View/EnhanceUploadViewController.h"

using standin::Endpoint;
using standin::Fault;

namespace {
class EnhanceUploadScreen : public enhance_test::EnhanceScreenTest {
protected:
    explicit EnhanceUploadScreen(harness::AppOptions options = {}) : EnhanceScreenTest(std::move(options)) {}

    // Kept as a member so that tests can compare it by pointer: the screens must show this very
    // object, not an equal copy.
    std::shared_ptr<UIImage> photo = enhance_test::solidPhoto(400, 300, 200, 40, 40);
};

// A server that never finishes an enhance order.
class EnhanceUploadWithEndlessOrder : public EnhanceUploadScreen {
protected:
    // The options function is static because it runs before the base class is constructed.
    EnhanceUploadWithEndlessOrder() : EnhanceUploadScreen(options()) {}
    static harness::AppOptions options() {
        harness::AppOptions options;
        // Far above the 150 checks the screen makes, so the order is still unfinished when the
        // polling stops.
        options.server.timings.upscaleChecks = 1000;
        return options;
    }
};
}  // namespace

TEST_F(EnhanceUploadScreen, uploadsThePhotoPollsOneCheckASecondAndOpensTheComparerWithThePhotoAsBefore) {
    openUpload(photo);
    const auto upload = top<EnhanceUploadViewController>();
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->title(), "EnhanceUpload");
    EXPECT_EQ(upload->backgroundImageView->image(), photo);

    driver.waitFor("Enhancing Your Photo");
    // Taken when the second title appears, which is when polling starts; the time spent uploading
    // stays out of the measure.
    const auto generatingSince = app.clock().now();
    EXPECT_EQ(driver.text("progressTitleLabel"), "Adding detail and sharpness…");
    EXPECT_EQ(upload->progressView->progress(), 0.5f);
    EXPECT_TRUE(upload->progressView->lastChangeAnimated());

    const auto uploads = server.requests(Endpoint::upscaleNew);
    ASSERT_EQ(uploads.size(), 1u);
    ASSERT_EQ(uploads[0].parts.size(), 1u);
    EXPECT_EQ(uploads[0].parts[0].contentType, "image/jpeg");
    const auto& jpeg = uploads[0].parts[0].bytes;
    // Decoding the sent bytes shows that the part holds a real image and not just the right
    // content type.
    EXPECT_TRUE(UIImage::fromData(std::span(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size())));
    EXPECT_TRUE(uploads[0].queryValue("device_id"));

    driver.waitFor("Result");
    // The stand-in finishes on its third check; each check follows the one before a second after its reply.
    const auto checks = server.requests(Endpoint::upscaleGetInfo);
    ASSERT_EQ(checks.size(), 3u);
    for (const auto& check : checks) {
        EXPECT_EQ(check.path, "/upscale/get_info/9001");
        // The checks must carry the same device id as the upload that created the order.
        EXPECT_EQ(check.queryValue("device_id"), uploads[0].queryValue("device_id"));
    }
    // Three answered checks with a second after each, the last included, make 3 s; a fourth pause
    // would break the upper bound.
    EXPECT_GE(app.clock().now() - generatingSince, 3.0);
    EXPECT_LT(app.clock().now() - generatingSince, 4.0);

    const auto result = top<EnhanceResultViewController>();
    ASSERT_TRUE(result);
    waitForWork([&] { return result->comparer() != nullptr; }, "no comparer");
    // The second of the comparer's two views is the one that holds the photo as it was before.
    const auto comparedBefore = std::dynamic_pointer_cast<UIImageView>(result->comparer()->views().second);
    ASSERT_TRUE(comparedBefore);
    EXPECT_EQ(comparedBefore->image(), photo);
    EXPECT_EQ(stack().size(), 3u);  // preview, upload, result
}

TEST_F(EnhanceUploadWithEndlessOrder, stopsAfterExactly150ChecksASecondApartAndKeepsWaitingWithoutAMessage) {
    openUpload(photo);
    driver.waitFor("Enhancing Your Photo");
    const auto generatingSince = app.clock().now();
    waitForStatusChecks(150, 400);
    const double elapsed = app.clock().now() - generatingSince;
    // The first check goes out at once, so 150 checks have 149 pauses between them, and the last
    // one falls between 149 and 150 s.
    EXPECT_GE(elapsed, 149.0);
    EXPECT_LT(elapsed, 150.0);
    // Shows that 150 is a limit and not just the number reached so far.
    EXPECT_TRUE(noStatusCheckBeyond(150, 60));
    EXPECT_EQ(driver.text("titleLabel"), "Enhancing Your Photo");
    EXPECT_FALSE(driver.find("Result"));
    EXPECT_TRUE(top<EnhanceUploadViewController>());

    driver.tap("backButton");  // the only way on
    driver.waitFor("Preview");
}

// Each case adds its failed checks to the three answered ones. Two refusals give 2 + 3 = 5 checks
// but still 3 s, as only answered checks are followed by a pause. One timeout gives 1 + 3 = 4
// checks and 10 + 3 = 13 s.
TEST_F(EnhanceUploadScreen, aFailedCheckCountsAsAnAttemptAndTheNextFollowsAtOnce) {
    const struct {
        Fault fault;
        std::size_t checks;
        double seconds;
    } cases[] = {
        {Fault::status(500).times(2), 5, 3},   // the two refused checks do not count on the server
        {Fault::notJson().times(2), 5, 3},
        {Fault::noAnswer().times(1), 4, 13},  // the check's 10 s timeout, then straight on
    };
    for (const auto& [fault, checks, seconds] : cases) {
        // Empties the record so that the count below covers this round alone.
        server.clearRequests();
        server.injectFault(Endpoint::upscaleGetInfo, fault);
        openUpload(photo);
        driver.waitFor("Enhancing Your Photo");
        const auto generatingSince = app.clock().now();
        driver.waitFor("Result", 60);
        EXPECT_EQ(statusChecks(), checks);
        EXPECT_GE(app.clock().now() - generatingSince, seconds);
        // Tight enough to notice a pause after a failure: two extra seconds would turn 3 into 5.
        EXPECT_LT(app.clock().now() - generatingSince, seconds + 1);
        server.removeAllFaults();
    }
}

TEST_F(EnhanceUploadScreen, aFailedUploadLeavesTheScreenUploadingWithoutAMessageOrACheck) {
    const struct {
        const char* name;
        Fault fault;
    } cases[] = {
        {"transport", Fault::dropConnection()},
        {"server error", Fault::status(500)},
        {"not JSON", Fault::notJson()},
        {"timeout", Fault::noAnswer().times(1)},
    };
    for (const auto& [name, fault] : cases) {
        server.clearRequests();
        server.injectFault(Endpoint::upscaleNew, fault);
        openUpload(photo);
        // Without this wait the next expectation could pass before the upload had even been sent.
        ASSERT_TRUE(server.waitForRequests(Endpoint::upscaleNew, 1, std::chrono::seconds(30)));
        EXPECT_TRUE(noStatusCheckBeyond(0, 40)) << name;  // past the upload's 25 s timeout
        EXPECT_EQ(driver.text("titleLabel"), "Uploading Your Photo") << name;
        EXPECT_EQ(driver.text("progressTitleLabel"), "This takes a few seconds…") << name;
        EXPECT_TRUE(top<EnhanceUploadViewController>()) << name;
        server.removeAllFaults();
    }
}

TEST_F(EnhanceUploadScreen, backStopsThePollingAtOnceWhetherTheUploadOrACheckIsUnderWay) {
    // Back while a check's reply is being waited out: nothing more goes out and no result opens.
    openUpload(photo);
    driver.waitFor("Enhancing Your Photo");
    waitForStatusChecks(1, 10);
    driver.tap("backButton");
    driver.waitFor("Preview");
    // The one check already sent is allowed; a second would mean that polling outlived the screen.
    EXPECT_TRUE(noStatusCheckBeyond(1, 30));
    EXPECT_FALSE(driver.find("Result"));
    EXPECT_EQ(stack().size(), 1u);

    // Back before the upload has answered (the server holds it): the upload ends, and no check follows it.
    server.clearRequests();
    // With the answer held back, the tap below is sure to come while the upload is still under
    // way.
    server.injectFault(Endpoint::upscaleNew, Fault::noAnswer().times(1));
    openUpload(photo);
    driver.tap("backButton");
    driver.waitFor("Preview");
    // Confirms that the upload did go out, so the absence of checks is due to going back.
    ASSERT_TRUE(server.waitForRequests(Endpoint::upscaleNew, 1, std::chrono::seconds(30)));
    EXPECT_TRUE(noStatusCheckBeyond(0, 30));
    EXPECT_EQ(stack().size(), 1u);
}
