#include "Harness/tests/faults/RowGroups.h"

#include <gtest/gtest.h>

#include "Assemblys/Modules/UploadingPhotos/tests/OrderSteps.h"
#include "Harness/tests/faults/RowSteps.h"
#include "ImageIO/ImageCodec.h"

namespace fault_matrix {

namespace {

using standin::Endpoint;

const std::string somethingWentWrong = "Something went wrong. Please try again.";
const std::vector<std::string> selfies = {"selfie-1_900x1200.jpg", "selfie-2_900x1200.jpg", "selfie-3_900x1200.jpg",
                                          "selfie-4_900x1200.jpg", "selfie-5_900x1200.jpg"};

void openPhotoChoice(Cell& cell) {
    cell.driver.waitFor("No avatars yet");
    cell.driver.tap("newAvatarsView");
    cell.driver.waitFor("choosePhotoButton");
}

// The photo choice of a new order, its id come back.
void reachPhotoChoice(Cell& cell) {
    openPhotoChoice(cell);
    waitForArrival(cell, Endpoint::orderNew);
    ASSERT_TRUE(cell.driver.letWorkFinish());
}

void pickSelfies(Cell& cell) {
    cell.driver.tap("choosePhotoButton");
    cell.driver.pick(selfies);
}

void backToPhotoChoiceWithOk(Cell& cell) {
    cell.driver.tapAlertAction("OK");
    cell.driver.waitFor("choosePhotoButton");
}

// The style choice of an order whose five photos are up, for women.
void reachStyles(Cell& cell) {
    reachPhotoChoice(cell);
    pickSelfies(cell);
    waitForArrival(cell, Endpoint::uploadImgFinish);
    cell.driver.waitFor("UploadSettingsViewController", 30);
    cell.driver.tap("tableView@0");
    cell.driver.tap("continueButton");
    cell.driver.waitFor("Pick Your Styles");
}

void stylesStayWithoutAWord(Cell& cell) {
    settleWithoutAlert(cell);
    EXPECT_FALSE(cell.driver.find("GenerationTimeViewController"));
    EXPECT_TRUE(cell.driver.find("Pick Your Styles"));
}

void closeStylesToTheList(Cell& cell) {
    cell.driver.tap("closeButton");
    cell.driver.waitFor("newAvatarsView");
    cell.driver.waitUntilGone("Pick Your Styles");
}

// The gallery of a finished order of two styles (eight portraits), made through the maker's API, opened from the
// list once the server's clock has made it.
void reachPackGallery(Cell& cell) {
    const auto order = order_steps::createOrder();
    const platform::Bitmap photo{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 200)};
    for (int position = 1; position <= 5; ++position) {
        order_steps::send<UploadingPhotosResponse>(ServerAPI::uploadOnePhoto(UploadOnePhotoRequest{
            deviceIdentifier(), order, std::to_string(position), platform::ImageCodec::encodeJPEG(photo, 0.5)}));
    }
    order_steps::send<UploadingPhotosResponse>(ServerAPI::checkUploadedPhoto({order, deviceIdentifier()}));
    order_steps::send<UploadingSettingsResponse>(
        ServerAPI::uploadSettings(UploadSettingsRequest{"female", deviceIdentifier(), order, "201,202"}));
    cell.driver.advance(21 * 60 + 1);
    tapTab(cell, "wallpapers");  // back on the list, it refreshes
    tapTab(cell, "avatars");
    cell.driver.waitFor("tableView@0");
    cell.driver.tap("tableView@0");
    cell.driver.waitFor("downloadAllMbLabel");
    ASSERT_TRUE(cell.driver.letWorkFinish());
    cell.server.clearRequests();
}

Row packImagesRow() {
    return Row{.name = "packImages",
               .endpoint = Endpoint::image,
               .timeout = 60,
               .reach = reachPackGallery,
               .send = [](Cell& cell) { cell.driver.tap("downloadAllView"); },
               .failureShows =
                   [](Cell& cell) {
                       // The images that cannot be downloaded are skipped, and the end of the run counts them. They
                       // are fetched one after the other, so eight unanswered ones take eight minutes of the clock.
                       cell.driver.waitFor("Saved 0 of 8 images", 9 * 60);
                   },
               .stillResponds =
                   [](Cell& cell) {
                       cell.driver.waitUntilGone("Saved 0 of 8 images");  // the ending shows for a while, over the screen
                       cell.driver.tap("PackPreviewViewController > backButton");
                       cell.driver.waitUntilGone("PackPreviewViewController");
                   }};
}

// Silent: the photo choice stays open.
void photoChoiceStaysSilently(Cell& cell) {
    settleWithoutAlert(cell);
    EXPECT_TRUE(cell.driver.find("choosePhotoButton"));
}

void closePhotoChoice(Cell& cell) {
    cell.driver.tap("closeButton");
    cell.driver.waitFor("No avatars yet");
}

}  // namespace

std::vector<Row> avatarRows() {
    return {
        Row{.name = "newOrder",
            .endpoint = Endpoint::orderNew,
            .timeout = 4,
            .reach = [](Cell& cell) { cell.driver.waitFor("No avatars yet"); },
            .send = openPhotoChoice,
            .failureShows = photoChoiceStaysSilently,
            .stillResponds = closePhotoChoice},
        Row{.name = "clearPhotos",  // each time the photo choice appears
            .endpoint = Endpoint::uploadImgClear,
            .timeout = 4,
            .reach = [](Cell& cell) { cell.driver.waitFor("No avatars yet"); },
            .send = openPhotoChoice,
            .failureShows = photoChoiceStaysSilently,
            .stillResponds = closePhotoChoice},
        Row{.name = "photoUpload",
            .endpoint = Endpoint::uploadImgOne,
            .timeout = 25,
            .reach = reachPhotoChoice,
            .send = pickSelfies,
            .failureShows =
                [](Cell& cell) {
                    // The finish follows the failed uploads; the server says how many photos arrived.
                    cell.driver.waitFor(cell.failure == Failure::refused ? somethingWentWrong
                                                                         : "At least 5 photos are needed, 0 arrived",
                                        60);
                },
            .stillResponds = backToPhotoChoiceWithOk},
        Row{.name = "uploadFinish",
            .endpoint = Endpoint::uploadImgFinish,
            .timeout = 4,
            .reach = reachPhotoChoice,
            .send = pickSelfies,
            .failureShows =
                [](Cell& cell) {
                    // A reply with neither an order id nor error texts goes back quietly; a failed request says so.
                    if (cell.failure == Failure::otherShape) {
                        cell.driver.waitUntilGone("UploadingPhotosViewController", 60);
                        expectNoAlert(cell);
                        return;
                    }
                    cell.driver.waitFor(somethingWentWrong, 60);
                },
            .stillResponds =
                [](Cell& cell) {
                    if (cell.driver.find("UIAlertController")) cell.driver.tapAlertAction("OK");
                    cell.driver.waitFor("choosePhotoButton");
                    cell.driver.tap("closeButton");
                    cell.driver.waitFor("newAvatarsView");
                }},
        Row{.name = "styleChoice",
            .endpoint = Endpoint::orderSelect,
            .timeout = 4,
            .reach = reachStyles,
            .send = [](Cell& cell) { cell.driver.tap("continueButton"); },
            .failureShows =
                [](Cell& cell) {
                    // Only a reply whose status is "error" stops the submission: one without a status of its kind
                    // goes on to the order's information, which opens the waiting screen.
                    if (cell.failure == Failure::otherShape) {
                        cell.driver.waitFor("GenerationTimeViewController");
                        EXPECT_EQ(cell.received(Endpoint::orderInfo), 1u);
                        return;
                    }
                    stylesStayWithoutAWord(cell);
                },
            .stillResponds =
                [](Cell& cell) {
                    if (cell.driver.find("GenerationTimeViewController")) {
                        cell.driver.tap("hideButton");
                        cell.driver.waitFor("newAvatarsView");
                        return;
                    }
                    closeStylesToTheList(cell);
                }},
        Row{.name = "orderInfo",
            .endpoint = Endpoint::orderInfo,
            .timeout = 4,
            .reach = reachStyles,
            .send = [](Cell& cell) { cell.driver.tap("continueButton"); },
            .failureShows = stylesStayWithoutAWord,
            .stillResponds = closeStylesToTheList},
        packImagesRow(),
    };
}

}  // namespace fault_matrix
