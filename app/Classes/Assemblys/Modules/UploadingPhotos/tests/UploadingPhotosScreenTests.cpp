#include <gtest/gtest.h>

#include <cmath>

#include "Assemblys/Modules/UploadSettings/UploadSettingsPresenter.h"
#include "Assemblys/Modules/UploadSettings/View/UploadSettingsViewController.h"
#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosAssembly.h"
#include "Assemblys/Modules/UploadingPhotos/tests/OrderSteps.h"
#include "Common/Modules/tests/FrameTestModule.h"
#include "Dispatch/MainRunLoop.h"
#include "Harness/ModuleStage.h"
#include "Harness/ScreenTest.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIProgressView.h"

using standin::Endpoint;
using standin::Fault;

namespace {
// The upload screen pushed over another screen (the frame's test module stands in for the photo choice, which it
// goes back to), with photos encoded as the photo choice encodes them.
class UploadingPhotosScreen : public harness::ScreenTest {
protected:
    UploadingPhotosScreen() {
        registerFrameTestStoryboard();
        app.container()->apply<FrameTestAssembly>();
        stage->show<FrameTestAssembly>([](FrameTestModuleInput& input) { input.setGreeting("Photo choice"); });
        driver.settle();
    }

    // Pushes the upload screen with `count` photos for the order; gives its presenter, to see when it has gone.
    std::weak_ptr<UploadingPhotosModuleInput> openUpload(int count, const std::string& orderId) {
        const auto module = app.container()->resolve<UploadingPhotosAssembly>().build(stage->coordinator());
        std::vector<JPEGData> photos;
        for (int index = 0; index < count; ++index) photos.push_back(photo(index));
        module.input->setImages(std::move(photos));
        module.input->setOrderId(orderId);
        stage->coordinator()->router()->push(module, false);
        driver.settle();
        return module.input;
    }

    static JPEGData photo(int shade) {
        platform::Bitmap bitmap{64, 48, std::vector<std::uint8_t>(64 * 48 * 4, static_cast<std::uint8_t>(40 + shade))};
        return *UIImageJPEGRepresentation(UIImage(std::move(bitmap)), 0.5);
    }

    // The order id the gender choice on top of the stack was opened with.
    std::string genderChoiceOrderId() const {
        const auto top = stage->coordinator()->router()->navigationController()->topViewController();
        const auto screen = std::dynamic_pointer_cast<UploadSettingsViewController>(top);
        if (!screen) return "(no gender choice on top)";
        return std::dynamic_pointer_cast<UploadSettingsPresenter>(screen->output)->order_id;
    }

    float progress() { return std::dynamic_pointer_cast<UIProgressView>(driver.find("progressView"))->progress(); }
    void waitForProgress(float expected) {
        ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return std::abs(progress() - expected) < 1e-6f; }))
            << "the bar shows " << progress() << ", not " << expected;
    }

    // The presenter outlives its screen until every upload has ended and the finish step has run.
    static void waitUntilGone(const std::weak_ptr<UploadingPhotosModuleInput>& presenter) {
        ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return presenter.expired(); }));
    }

    std::shared_ptr<ModuleStage> stage = std::make_shared<ModuleStage>(app.container());
};
}  // namespace

TEST_F(UploadingPhotosScreen, fivePhotosGoToTheirNumberedHostsAtOnceThenTheFinishOpensTheGenderChoice) {
    const auto order = order_steps::createOrder();
    openUpload(5, order);
    // Held from here: once the finish request has gone out, the gender choice may already cover the screen.
    const auto bar = std::dynamic_pointer_cast<UIProgressView>(driver.find("progressView"));
    ASSERT_TRUE(bar);

    EXPECT_EQ(driver.text("titleLabel"), "Uploading Photos");
    EXPECT_EQ(driver.text("totalUploadedCountLabel"), "Photos to upload: 5");
    EXPECT_EQ(driver.text("cancelButton"), "Cancel");
    order_steps::waitForRequests(server, Endpoint::uploadImgFinish, 1);

    auto uploads = server.requests(Endpoint::uploadImgOne);
    ASSERT_EQ(uploads.size(), 5u);
    std::sort(uploads.begin(), uploads.end(),
              [](const auto& left, const auto& right) { return left.parts.at(0).name < right.parts.at(0).name; });
    for (int position = 1; position <= 5; ++position) {
        const auto& upload = uploads[position - 1];
        const auto number = std::to_string(position);
        EXPECT_EQ(upload.host, "s" + number + ".localhost:" + std::to_string(server.port()));
        EXPECT_EQ(upload.path, "/step/upload_img_one/" + order);
        EXPECT_EQ(upload.queryValue("device_id"), deviceIdentifier());
        ASSERT_EQ(upload.parts.size(), 1u);
        EXPECT_EQ(upload.parts[0].name, "img_" + number);
        EXPECT_EQ(upload.parts[0].fileName, "user_photo_" + number);
        EXPECT_EQ(upload.parts[0].contentType, "image/jpeg");
        const auto sent = photo(position - 1);
        EXPECT_EQ(upload.parts[0].bytes, std::string(sent.begin(), sent.end()));
    }
    // The finish step follows the last upload, and once.
    const auto finish = server.requests(Endpoint::uploadImgFinish);
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(finish[0].path, "/step/upload_img_finish/" + order);
    EXPECT_EQ(finish[0].queryValue("device_id"), deviceIdentifier());
    EXPECT_EQ(bar->progress(), 1.0f);
    EXPECT_TRUE(bar->lastChangeAnimated());

    driver.waitFor("Who Is in the Photos?");
    EXPECT_EQ(genderChoiceOrderId(), order);
    EXPECT_EQ(order_steps::statusOf(order), "uploading");
}

// The reply's order id opens the gender choice, for that id, whatever else the reply says.
TEST_F(UploadingPhotosScreen, aFinishReplyWithAnOrderIdAndErrorsOpensTheGenderChoiceForTheRepliedId) {
    const auto order = order_steps::createOrder();
    server.injectFault(Endpoint::uploadImgFinish, Fault::reply(R"({"order_id":"4242","errors":["Blurry"]})"));
    openUpload(5, order);
    driver.waitFor("Who Is in the Photos?");
    EXPECT_EQ(genderChoiceOrderId(), "4242");
    EXPECT_FALSE(driver.find("Blurry"));
}

// The bar shows 1 / the uploads not yet done and stays there when the others fail; the finish request goes out all
// the same, and the server's refusal of too few photos shows as an alert whose "OK" goes back to the photo choice.
TEST_F(UploadingPhotosScreen, theBarCountsTheSucceededUploadsAndFailedOnesStillLeadToTheFinish) {
    const struct {
        int succeeded;
        float bar;
    } cases[] = {{0, 0.2f}, {1, 0.25f}, {2, 1.0f / 3}, {3, 0.5f}, {4, 1.0f}};
    for (const auto& [succeeded, bar] : cases) {
        SCOPED_TRACE(succeeded);
        const auto order = order_steps::createOrder();
        server.injectFault(Endpoint::uploadImgOne, Fault::status(500).times(5 - succeeded));
        const auto finishesBefore = server.requests(Endpoint::uploadImgFinish).size();
        openUpload(5, order);
        driver.waitFor("At least 5 photos are needed, " + std::to_string(succeeded) + " arrived");
        EXPECT_NEAR(progress(), bar, 1e-6f);
        EXPECT_EQ(server.requests(Endpoint::uploadImgFinish).size(), finishesBefore + 1);
        driver.tapAlertAction("OK");
        driver.waitFor("Photo choice");
        EXPECT_EQ(order_steps::statusOf(order), "error_upload_again");
    }
}

TEST_F(UploadingPhotosScreen, anUploadWithoutAnswerEndsAfter25SecondsAndTheFinishFollowsThen) {
    const auto order = order_steps::createOrder();
    server.injectFault(Endpoint::uploadImgOne, Fault::noAnswer().times(1));
    openUpload(5, order);
    order_steps::waitForRequests(server, Endpoint::uploadImgOne, 5);
    waitForProgress(1.0f);  // four of five in: 1 / the one left
    driver.advance(24.9);
    order_steps::waitUntilOnlyHeldRequestsRun(1);
    EXPECT_TRUE(server.requests(Endpoint::uploadImgFinish).empty());
    driver.advance(0.1);
    driver.waitFor("At least 5 photos are needed, 4 arrived");
    EXPECT_EQ(server.requests(Endpoint::uploadImgFinish).size(), 1u);
}

TEST_F(UploadingPhotosScreen, zeroPhotosFillTheBarAtOnceAndSendOnlyTheFinishRequest) {
    const auto order = order_steps::createOrder();
    server.injectFault(Endpoint::uploadImgFinish, Fault::noAnswer());
    openUpload(0, order);
    EXPECT_EQ(progress(), 1.0f);
    EXPECT_EQ(driver.text("totalUploadedCountLabel"), "Photos to upload: 0");
    order_steps::waitForRequests(server, Endpoint::uploadImgFinish, 1);
    EXPECT_TRUE(server.requests(Endpoint::uploadImgOne).empty());
}

// The finish reply is judged by its order id first, then its error texts; with neither the screen goes back quietly.
TEST_F(UploadingPhotosScreen, aFinishReplyWithErrorsOnlyShowsThemOneALineAndOneWithNeitherGoesBackSilently) {
    const auto order = order_steps::createOrder();
    server.injectFault(Endpoint::uploadImgFinish, Fault::reply(R"({"status":"error","errors":["Blurry","Too dark"]})"));
    openUpload(5, order);
    driver.waitFor("Blurry\nToo dark");
    driver.tapAlertAction("OK");
    driver.waitFor("Photo choice");

    server.injectFault(Endpoint::uploadImgFinish, Fault::reply(R"({"status":"ok"})"));
    const auto presenter = openUpload(5, order);
    waitUntilGone(presenter);
    driver.waitFor("Photo choice");
    EXPECT_EQ(driver.dumpText().find("OK"), std::string::npos);
    EXPECT_EQ(server.requests(Endpoint::uploadImgFinish).size(), 2u);
}

// Whatever makes the finish request fail, the same alert shows, with the text as title and message. (A connection
// dropped on reuse is tried once more by the transport, so each fault holds until it is removed.)
TEST_F(UploadingPhotosScreen, aFailedFinishRequestShowsTheSomethingWentWrongAlertWhoseOkGoesBack) {
    const auto order = order_steps::createOrder();
    const Fault faults[] = {Fault::status(500), Fault::notJson(), Fault::dropConnection(), Fault::noAnswer()};
    for (const auto& fault : faults) {
        server.injectFault(Endpoint::uploadImgFinish, fault);
        const auto sentBefore = server.requests(Endpoint::uploadImgFinish).size();
        openUpload(5, order);
        order_steps::waitForRequests(server, Endpoint::uploadImgFinish, sentBefore + 1);
        const auto start = app.clock().now();
        driver.waitFor("Something went wrong. Please try again.");
        EXPECT_LE(app.clock().now() - start, 4.0);
        const auto dump = driver.dumpText();
        const auto first = dump.find("Something went wrong. Please try again.");
        EXPECT_NE(dump.find("Something went wrong. Please try again.", first + 1), std::string::npos) << dump;
        driver.tapAlertAction("OK");
        driver.waitFor("Photo choice");
        server.removeAllFaults();
    }
    // Every upload arrived; only the finish steps failed, which changed nothing.
    EXPECT_EQ(order_steps::statusOf(order), "uploading");
}

TEST_F(UploadingPhotosScreen, cancelStopsTheRunningUploadsGoesBackAndSendsNoFinishRequest) {
    const auto order = order_steps::createOrder();
    server.injectFault(Endpoint::uploadImgOne, Fault::noAnswer().times(3));
    const auto presenter = openUpload(5, order);
    order_steps::waitForRequests(server, Endpoint::uploadImgOne, 5);
    waitForProgress(1.0f / 3);

    const auto start = app.clock().now();
    driver.tap("cancelButton");
    driver.waitFor("Photo choice");
    // The three held uploads end by their cancellation, long before their timeouts, and then nothing is sent.
    order_steps::waitUntilNoRequestRuns();
    waitUntilGone(presenter);
    EXPECT_EQ(app.clock().now(), start);
    EXPECT_TRUE(server.requests(Endpoint::uploadImgFinish).empty());
    driver.advance(30);
    EXPECT_TRUE(server.requests(Endpoint::uploadImgFinish).empty());
    EXPECT_EQ(server.requests(Endpoint::uploadImgOne).size(), 5u);
}

TEST_F(UploadingPhotosScreen, aFinishReplyArrivingAfterACancelDoesNothing) {
    const auto order = order_steps::createOrder();
    server.injectFault(Endpoint::uploadImgFinish, Fault::delay(0.3));
    const auto presenter = openUpload(5, order);
    order_steps::waitForRequests(server, Endpoint::uploadImgFinish, 1);
    driver.tap("cancelButton");
    driver.waitFor("Photo choice");
    waitUntilGone(presenter);
    order_steps::waitUntilNoRequestRuns();
    driver.advance(5);
    EXPECT_TRUE(driver.find("Photo choice"));
    EXPECT_EQ(driver.dumpText().find("OK"), std::string::npos);
}
