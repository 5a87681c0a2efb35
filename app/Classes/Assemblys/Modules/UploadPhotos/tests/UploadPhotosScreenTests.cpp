/*
 * Takes the photo choice from the picker to the upload against a test server and checks the
 * requests that result. The fixture puts a list on a module stage and opens the screen over it;
 * tests pick files and compare the recorded uploads with the same files encoded here. Injected
 * faults hold back or fail an endpoint: an unanswered finish request, for one, keeps the flow on
 * the upload screen. Much of this runs at once, so tests wait for requests to arrive or end before
 * they take the next step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "Assemblys/Modules/UploadPhotos/UploadPhotosAssembly.h"
#include "Assemblys/Modules/UploadPhotos/View/UploadPhotosViewController.h"
#include "Assemblys/Modules/UploadingPhotos/tests/OrderSteps.h"
#include "Common/Modules/tests/FrameTestModule.h"
#include "Foundation/AtomicFile.h"
#include "Harness/ModuleStage.h"
#include "Harness/ScreenTest.h"
#include "ProgressHUD/HUDView.h"
#include "TestSupport/FailureOf.h"
#include "UIKit/UIProgressView.h"

using standin::Endpoint;
using standin::Fault;

namespace {
// Numbers start at 1 and are padded to two digits: selfies(2) gives selfie-01_600x800.jpg and
// selfie-02_600x800.jpg.
std::vector<std::string> selfies(int count) {
    std::vector<std::string> names;
    for (int index = 1; index <= count; ++index) {
        names.push_back("selfie-" + std::string(index < 10 ? "0" : "") + std::to_string(index) + "_600x800.jpg");
    }
    return names;
}

// A multiset, because the photos are sent in the order their loads completed, which is not fixed.
// It still counts duplicates, so a comparison shows a photo sent twice as well as one lost. An
// upload without parts makes at(0) throw.
std::multiset<std::string> uploadedPhotos(const std::vector<standin::RecordedRequest>& uploads) {
    std::multiset<std::string> photos;
    for (const auto& upload : uploads) photos.insert(upload.parts.at(0).bytes);
    return photos;
}

// The photo choice pushed over another screen (the frame's test module stands in for the order list), with eleven
// selfies and a file that only looks like a photo in the picker.
class UploadPhotosScreen : public harness::ScreenTest {
protected:
    explicit UploadPhotosScreen(harness::AppOptions options = withSelfies()) : ScreenTest(std::move(options)) {
        std::ofstream(app.folder() / "picker-source-dir" / "not-a-photo.jpg") << "just some text";
        registerFrameTestStoryboard();
        app.container()->apply<FrameTestAssembly>();
        stage->show<FrameTestAssembly>([](FrameTestModuleInput& input) { input.setGreeting("Order list"); });
        driver.settle();
    }

    static harness::AppOptions withSelfies() {
        harness::AppOptions options;
        // One more than the picker accepts, so that a test can go over the limit.
        options.pickerPhotos = selfies(11);
        return options;
    }

    std::shared_ptr<UploadPhotosViewController> openPhotoChoice(const std::string& orderId = "") {
        const auto module = app.container()->resolve<UploadPhotosAssembly>().build(stage->coordinator());
        // Has to come before the push: once the view loads, an empty id makes the presenter create
        // an order.
        module.input->setOrderId(orderId);
        stage->coordinator()->router()->push(module, false);
        driver.settle();
        return std::dynamic_pointer_cast<UploadPhotosViewController>(module.view);
    }

    // The photos as the screen sends them: each picked file decoded and encoded again at quality 0.5.
    std::multiset<std::string> encodedAtHalfQuality(const std::vector<std::string>& files) {
        std::multiset<std::string> photos;
        for (const auto& file : files) {
            const auto contents = *platform::detail::readFile(app.folder() / "picker-source-dir" / file);
            // The comparison is byte for byte, so the image must pass through the same decoding
            // and encoding as in the screen.
            const auto image = UIImage::fromData(
                std::span(reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()));
            const auto encoded = *UIImageJPEGRepresentation(*image, 0.5);
            photos.emplace(encoded.begin(), encoded.end());
        }
        return photos;
    }

    void pickAndWaitForTheUpload(const std::vector<std::string>& files) {
        driver.tap("choosePhotoButton");
        driver.pick(files);
        driver.waitFor("UploadingPhotosViewController");
    }

    // How many uploads have succeeded, as the upload screen's bar (1 / the uploads left out of five) tells.
    int uploadsDone() {
        const auto bar = std::dynamic_pointer_cast<UIProgressView>(driver.find("progressView"))->progress();
        // Turns the bar's value back into a count: with 2 of 5 done, 3 are left, the bar stands
        // near 0.333, its inverse rounds to 3, and 5 - 3 gives 2. The rounding absorbs the float
        // error. It holds only for a pick of five photos and a bar above zero.
        return 5 - static_cast<int>(std::lround(1 / bar));
    }

    // Every request the server received on that path, whichever endpoint it counts as.
    std::vector<standin::RecordedRequest> requestsTo(const std::string& path) {
        auto all = server.requests();
        std::erase_if(all, [&](const auto& request) { return request.path != path; });
        return all;
    }

    std::shared_ptr<ModuleStage> stage = std::make_shared<ModuleStage>(app.container());
};
}  // namespace

TEST_F(UploadPhotosScreen, aNewOrderIsCreatedOnceAndItsPickedPhotosAreUploadedUpToTheGenderChoice) {
    openPhotoChoice();
    // Found by its text; the identifier then tells which view shows it.
    EXPECT_EQ(driver.find("Upload Selfies")->accessibilityIdentifier(), "titleLabel");
    EXPECT_EQ(driver.text("choosePhotoButton"), "Choose Photos");
    const auto rows = driver.visibleRows("tableView");
    ASSERT_EQ(rows.size(), 2u);
    // Two texts here and three on the bad row, because the note is hidden on the good one.
    EXPECT_EQ(rows[0].texts, (std::vector<std::string>{"Good examples",
                                                       "Close-up selfies of just you, face clearly visible and evenly lit."}));
    EXPECT_EQ(rows[0].images, (std::vector<std::string>{"goodMark", "firstGood", "secondGood", "lastGood"}));
    EXPECT_EQ(rows[1].texts, (std::vector<std::string>{"Bad examples", "Group shots, sunglasses or hats, blurry or dark photos.",
                                                       "Such photos make the avatars look less like you."}));
    EXPECT_EQ(rows[1].images, (std::vector<std::string>{"badMark", "firstBad", "secondBad", "lastBad"}));

    // The creation and the first clear are sent together, so both are awaited before either is
    // examined.
    order_steps::waitForRequests(server, Endpoint::orderNew, 1);
    order_steps::waitForRequests(server, Endpoint::uploadImgClear, 1);
    // The first clear request goes out before the creation reply is in, so it names no order.
    EXPECT_EQ(server.requests(Endpoint::uploadImgClear)[0].path, "/step/upload_img_clear/");
    // The creation reply is in before the photos go up under the order's id.
    ASSERT_TRUE(driver.letWorkFinish());

    const auto picked = selfies(5);
    pickAndWaitForTheUpload(picked);
    EXPECT_EQ(driver.text("totalUploadedCountLabel"), "Photos to upload: 5");
    order_steps::waitForRequests(server, Endpoint::uploadImgFinish, 1);
    const auto uploads = server.requests(Endpoint::uploadImgOne);
    ASSERT_EQ(uploads.size(), 5u);
    // The path ends in the id that the server gave the new order, which shows that the creation
    // reply reached the upload.
    for (const auto& upload : uploads) EXPECT_EQ(upload.path, "/step/upload_img_one/1001");
    EXPECT_EQ(uploadedPhotos(uploads), encodedAtHalfQuality(picked));
    // The title of the next step, which follows once the finish request has been answered.
    driver.waitFor("Who Is in the Photos?");

    // In the order of the steps: the creation and the first clear (sent together), the five uploads, the finish.
    std::vector<Endpoint> sent;
    for (const auto& request : server.requests()) sent.push_back(request.endpoint);
    // Guards the iterator ranges below, which reach to the eighth request: 2 at the start, 5
    // uploads and 1 finish. Later requests are allowed.
    ASSERT_GE(sent.size(), 8u);
    // The first two may arrive either way round, so they are compared without order; the six after
    // them are compared in sequence.
    EXPECT_EQ(std::multiset<Endpoint>(sent.begin(), sent.begin() + 2),
              (std::multiset<Endpoint>{Endpoint::orderNew, Endpoint::uploadImgClear}));
    EXPECT_EQ(std::vector<Endpoint>(sent.begin() + 2, sent.begin() + 8),
              (std::vector<Endpoint>{Endpoint::uploadImgOne, Endpoint::uploadImgOne, Endpoint::uploadImgOne,
                                     Endpoint::uploadImgOne, Endpoint::uploadImgOne, Endpoint::uploadImgFinish}));
    EXPECT_EQ(server.requests(Endpoint::uploadImgFinish)[0].path, "/step/upload_img_finish/1001");
    EXPECT_EQ(order_steps::statusOf("1001"), "uploading");
}

TEST_F(UploadPhotosScreen, anExistingOrderKeepsItsIdAndIsClearedEachTimeTheScreenShows) {
    const auto order = order_steps::createOrder();
    // The order was made outside the screen, and the requests that took must not count in the
    // checks below.
    server.clearRequests();
    // Uploads that get no answer keep the upload screen busy, so there is something to cancel.
    server.injectFault(Endpoint::uploadImgOne, Fault::noAnswer());
    openPhotoChoice(order);
    pickAndWaitForTheUpload(selfies(5));
    order_steps::waitForRequests(server, Endpoint::uploadImgOne, 5);
    driver.tap("cancelButton");
    driver.waitFor("choosePhotoButton");
    // One clear for the first showing and one for the return from the upload screen.
    order_steps::waitForRequests(server, Endpoint::uploadImgClear, 2);

    // The id handed in kept the presenter from creating an order of its own.
    EXPECT_TRUE(server.requests(Endpoint::orderNew).empty());
    for (const auto& clear : server.requests(Endpoint::uploadImgClear)) {
        EXPECT_EQ(clear.path, "/step/upload_img_clear/" + order);
        EXPECT_EQ(clear.queryValue("device_id"), deviceIdentifier());
    }
    // A request still under way could yet lead to a finish, so its absence is checked only after
    // all have ended.
    order_steps::waitUntilNoRequestRuns();
    EXPECT_TRUE(server.requests(Endpoint::uploadImgFinish).empty());
    EXPECT_EQ(order_steps::statusOf(order), "new");
}

// Cancelled mid-upload with two photos in: back on the photo choice the order is emptied, and a new pick uploads
// five photos afresh.
TEST_F(UploadPhotosScreen, theCancelWalkLeavesTheOrderEmptyAndANewPickUploadsAgain) {
    // With the finish unanswered, the second upload stays on its screen and the order keeps the
    // status checked at the end.
    server.injectFault(Endpoint::uploadImgFinish, Fault::noAnswer());
    openPhotoChoice();
    order_steps::waitForRequests(server, Endpoint::orderNew, 1);
    // The creation reply must be in, or the first pick would go out without an order id.
    order_steps::waitUntilNoRequestRuns();
    // Of the first five uploads three get no answer and two succeed, which is the state the cancel
    // should meet. The limit of three uses the fault up, so the uploads of the second pick go
    // through.
    server.injectFault(Endpoint::uploadImgOne, Fault::noAnswer().times(3));
    pickAndWaitForTheUpload(selfies(5));
    order_steps::waitForRequests(server, Endpoint::uploadImgOne, 5);
    // That a request has arrived does not mean it was answered, so this waits for the bar to show
    // both successes.
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return uploadsDone() == 2; }));
    EXPECT_EQ(order_steps::statusOf("1001"), "uploading");

    driver.tap("cancelButton");
    driver.waitFor("choosePhotoButton");
    order_steps::waitForRequests(server, Endpoint::uploadImgClear, 2);
    order_steps::waitUntilNoRequestRuns();
    // The last clear is the one sent after the cancel; by then the id was known, unlike at the
    // first showing.
    EXPECT_EQ(server.requests(Endpoint::uploadImgClear).back().path, "/step/upload_img_clear/1001");
    EXPECT_EQ(order_steps::statusOf("1001"), "new");
    EXPECT_TRUE(server.requests(Endpoint::uploadImgFinish).empty());

    pickAndWaitForTheUpload(selfies(10));
    order_steps::waitForRequests(server, Endpoint::uploadImgFinish, 1);
    // The record is not emptied between the picks: 5 uploads from the first and 10 from the second
    // make 15.
    EXPECT_EQ(server.requests(Endpoint::uploadImgOne).size(), 15u);
    EXPECT_EQ(order_steps::statusOf("1001"), "uploading");
}

TEST_F(UploadPhotosScreen, tenPhotosAreAllEncodedAndNoneIsLost) {
    server.injectFault(Endpoint::uploadImgFinish, Fault::noAnswer());
    openPhotoChoice();
    // The most the picker accepts, and so the largest number of loads adding to the shared list at
    // once.
    const auto picked = selfies(10);
    pickAndWaitForTheUpload(picked);
    EXPECT_EQ(driver.text("totalUploadedCountLabel"), "Photos to upload: 10");
    order_steps::waitForRequests(server, Endpoint::uploadImgFinish, 1);
    EXPECT_EQ(uploadedPhotos(server.requests(Endpoint::uploadImgOne)), encodedAtHalfQuality(picked));
}

TEST_F(UploadPhotosScreen, aFileThatIsNoImageIsLeftOutSilently) {
    server.injectFault(Endpoint::uploadImgFinish, Fault::noAnswer());
    openPhotoChoice();
    auto picked = selfies(4);
    // Five picks satisfy the count rule; the text file then drops out, and four photos go up
    // without an alert although that is below the minimum.
    picked.push_back("not-a-photo.jpg");
    pickAndWaitForTheUpload(picked);
    EXPECT_EQ(driver.text("totalUploadedCountLabel"), "Photos to upload: 4");
    order_steps::waitForRequests(server, Endpoint::uploadImgFinish, 1);
    EXPECT_EQ(uploadedPhotos(server.requests(Endpoint::uploadImgOne)), encodedAtHalfQuality(selfies(4)));
}

// Fewer than five photos: the alert, and the user can pick again; none: nothing at all; more than ten: the picker
// itself refuses.
TEST_F(UploadPhotosScreen, theCountRuleOfThePick) {
    const auto screen = openPhotoChoice();
    for (int count = 1; count <= 4; ++count) {
        SCOPED_TRACE(count);
        driver.tap("choosePhotoButton");
        driver.pick(selfies(count));
        driver.waitFor("Please choose at least 5 photos");
        driver.tapAlertAction("OK");
        // The alert has to be gone before the next round taps the button beneath it.
        driver.waitUntilGone("Please choose at least 5 photos");
    }
    driver.tap("choosePhotoButton");
    driver.cancelPicker();
    EXPECT_FALSE(driver.find("PHPickerViewController"));
    // The alert's button would appear in the dump, so its absence means that no alert is up.
    EXPECT_EQ(driver.dumpText().find("OK"), std::string::npos);
    // An empty pick returns before the HUD is shown.
    EXPECT_FALSE(screen->hud->isVisible());

    driver.tap("choosePhotoButton");
    EXPECT_EQ(test_support::failureOf<platform::AutomationError>([&] { driver.pick(selfies(11)); }),
              "The photo picker refused: The picker takes at most 10 photos; 11 were picked");
    // The refused pick leaves the picker open, so it is closed before the screen beneath is
    // checked.
    driver.cancelPicker();

    EXPECT_TRUE(driver.find("choosePhotoButton"));
    EXPECT_FALSE(driver.find("UploadingPhotosViewController"));
    // Covers the whole walk: none of the small, empty or refused picks sent a photo.
    EXPECT_TRUE(server.requests(Endpoint::uploadImgOne).empty());
}

TEST_F(UploadPhotosScreen, closeGoesBackToTheScreenUnder) {
    openPhotoChoice();
    driver.tap("closeButton");
    driver.waitFor("Order list");
    EXPECT_FALSE(driver.find("choosePhotoButton"));
}

// The order cannot be created: no message, and the photos then go out for an empty order id, which the server
// refuses, so the finish step shows its alert and "OK" goes back to the photo choice.
TEST_F(UploadPhotosScreen, aFailedOrderCreationIsSilentAndTheUploadThenEndsInTheAlert) {
    // An error status, an unreadable reply, a lost connection and no reply at all; in each case
    // the presenter is left with an empty id.
    const Fault faults[] = {Fault::status(500), Fault::notJson(), Fault::dropConnection(), Fault::noAnswer()};
    for (const auto& fault : faults) {
        // The counts expected below, 5 uploads and 1 finish, are those of a single walk, so each
        // fault starts from an empty record.
        server.clearRequests();
        server.injectFault(Endpoint::orderNew, fault);
        openPhotoChoice();
        order_steps::waitForRequests(server, Endpoint::orderNew, 1);
        // As long as the presenter's own timeout, so even the request that gets no answer has
        // failed by now.
        driver.advance(4);
        // Lifted before the upload, so that what follows is the server's own answer to an empty
        // order id.
        server.removeAllFaults();
        EXPECT_EQ(driver.dumpText().find("OK"), std::string::npos);

        pickAndWaitForTheUpload(selfies(5));
        driver.waitFor("Something went wrong. Please try again.");
        // The path stops at the slash after which the order id would stand.
        EXPECT_EQ(requestsTo("/step/upload_img_one/").size(), 5u);
        EXPECT_EQ(requestsTo("/step/upload_img_finish/").size(), 1u);
        driver.tapAlertAction("OK");
        driver.waitFor("choosePhotoButton");
        // Leaves the photo choice, so that the next fault meets a new screen and a new presenter
        // without an id.
        driver.tap("closeButton");
        driver.waitFor("Order list");
    }
}

namespace {
class UploadPhotosWithPhotoAccessDenied : public UploadPhotosScreen {
protected:
    // denied() is static because it is called before the base class is constructed.
    UploadPhotosWithPhotoAccessDenied() : UploadPhotosScreen(denied()) {}
    static harness::AppOptions denied() {
        // The picker gets the same photos as in the other tests; only the answer to the photo
        // permission differs.
        auto options = withSelfies();
        options.promptAnswers["photos"] = "deny";
        return options;
    }
};
}  // namespace

// The picker hands over only what the user picked, so it needs no access to the photo library.
TEST_F(UploadPhotosWithPhotoAccessDenied, thePickStillWorksWithoutAPrompt) {
    server.injectFault(Endpoint::uploadImgFinish, Fault::noAnswer());
    openPhotoChoice();
    pickAndWaitForTheUpload(selfies(5));
    // Reaching the finish shows that the denied permission stopped neither the loading nor the
    // encoding.
    order_steps::waitForRequests(server, Endpoint::uploadImgFinish, 1);
    EXPECT_EQ(server.requests(Endpoint::uploadImgOne).size(), 5u);
}
