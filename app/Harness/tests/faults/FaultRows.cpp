#include "Harness/tests/faults/FaultRows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Assemblys/Modules/UploadingPhotos/tests/OrderSteps.h"
#include "Common/Services/AppConfigKey.h"
#include "Dispatch/MainRunLoop.h"
#include "Foundation/UserDefaults.h"
#include "ImageIO/ImageCodec.h"
#include "UIKit/UIImageView.h"

namespace fault_matrix {

namespace {

using standin::Endpoint;

const std::string somethingWentWrong = "Something went wrong. Please try again.";
const std::vector<std::string> selfies = {"selfie-1_900x1200.jpg", "selfie-2_900x1200.jpg", "selfie-3_900x1200.jpg",
                                          "selfie-4_900x1200.jpg", "selfie-5_900x1200.jpg"};

void tapTab(Cell& cell, const std::string& tab) { cell.driver.tap("tabBarStackView > " + tab + "View"); }

void expectNoAlert(Cell& cell) { EXPECT_FALSE(cell.driver.find("UIAlertController")) << cell.driver.dumpText(); }

// Runs the app until the server has received a request of the endpoint (in real time: photos are encoded and sent
// off the clock).
void waitForArrival(Cell& cell, Endpoint endpoint) {
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return cell.received(endpoint) > 0; }))
        << "no request of " << standin::endpointName(endpoint) << " arrived";
}

// Launch requests ------------------------------------------------------------------------------------------------

// Whether the relaunch sent a request of the endpoint, while it started or since.
bool sentSinceRelaunch(Cell& cell, Endpoint endpoint) {
    const auto& sent = cell.app.launchRequests();
    return cell.received(endpoint) > 0 ||
           std::any_of(sent.begin(), sent.end(), [&](const auto& request) { return request.endpoint == endpoint; });
}

Row launchRow(const std::string& name, Endpoint endpoint, double timeout) {
    return Row{
        .name = name,
        .endpoint = endpoint,
        .timeout = timeout,
        .reach = [](Cell& cell) { cell.driver.waitFor("MasterViewController"); },
        .send = [](Cell& cell) { cell.app.relaunch(); },
        .failureShows =
            [endpoint](Cell& cell) {
                // The start-up goes on without what failed, to the tab screen and its empty order list.
                cell.driver.waitFor("MasterViewController");
                cell.driver.waitFor("No avatars yet");
                expectNoAlert(cell);
                if (cell.failure != Failure::refused) {
                    EXPECT_TRUE(sentSinceRelaunch(cell, endpoint));
                }
            },
        .stillResponds =
            [](Cell& cell) {
                tapTab(cell, "wallpapers");
                cell.driver.waitFor("No wallpapers yet");
            },
        .atLaunch = true,
    };
}

// The first run's welcome page loads the site's page out of sight, once per installation.
Row installPingRow() {
    return Row{
        .name = "installPing",
        .endpoint = Endpoint::site,
        .timeout = 60,
        .reach =
            [](Cell& cell) {
                // The flags as an installation that has not started yet leaves them.
                UserDefaults::standard().set(false, rawValue(AppConfigKey::onboardingWasShown));
                UserDefaults::standard().set(false, rawValue(AppConfigKey::installSended));
                cell.driver.waitFor("MasterViewController");
            },
        .send = [](Cell& cell) { cell.app.relaunch(); },
        .failureShows =
            [](Cell& cell) {
                cell.driver.waitFor("Welcome to Orvelle");
                ASSERT_TRUE(cell.driver.letWorkFinish());
                expectNoAlert(cell);
                if (cell.failure != Failure::refused) {
                    EXPECT_TRUE(sentSinceRelaunch(cell, Endpoint::site));
                }
            },
        .stillResponds =
            [](Cell& cell) {
                cell.driver.tap("continueButton");
                cell.driver.waitFor("BenefitsViewController");
            },
        .atLaunch = true,
    };
}

// Avatar orders -----------------------------------------------------------------------------------------------------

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
    ASSERT_TRUE(cell.driver.letWorkFinish());
    expectNoAlert(cell);
    EXPECT_FALSE(cell.driver.find("GenerationTimeViewController"));
    EXPECT_TRUE(cell.driver.find("Pick Your Styles"));
}

void closeStylesToTheList(Cell& cell) {
    cell.driver.tap("closeButton");
    cell.driver.waitFor("newAvatarsView");
    cell.driver.waitUntilGone("Pick Your Styles");
}

std::vector<Row> avatarRows() {
    return {
        Row{.name = "newOrder",
            .endpoint = Endpoint::orderNew,
            .timeout = 4,
            .reach = [](Cell& cell) { cell.driver.waitFor("No avatars yet"); },
            .send = openPhotoChoice,
            .failureShows =
                [](Cell& cell) {
                    // Silent: the photo choice stays open.
                    ASSERT_TRUE(cell.driver.letWorkFinish());
                    expectNoAlert(cell);
                    EXPECT_TRUE(cell.driver.find("choosePhotoButton"));
                },
            .stillResponds =
                [](Cell& cell) {
                    cell.driver.tap("closeButton");
                    cell.driver.waitFor("No avatars yet");
                }},
        Row{.name = "clearPhotos",  // each time the photo choice appears
            .endpoint = Endpoint::uploadImgClear,
            .timeout = 4,
            .reach = [](Cell& cell) { cell.driver.waitFor("No avatars yet"); },
            .send = openPhotoChoice,
            .failureShows =
                [](Cell& cell) {
                    ASSERT_TRUE(cell.driver.letWorkFinish());
                    expectNoAlert(cell);
                    EXPECT_TRUE(cell.driver.find("choosePhotoButton"));
                },
            .stillResponds =
                [](Cell& cell) {
                    cell.driver.tap("closeButton");
                    cell.driver.waitFor("No avatars yet");
                }},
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
    };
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

// Wallpapers ------------------------------------------------------------------------------------------------------

const std::string prompt = "a lighthouse at night";

void reachPrompt(Cell& cell) {
    tapTab(cell, "wallpapers");
    cell.driver.waitFor("No wallpapers yet");
    cell.driver.tap("createWallpaperView");
    cell.driver.waitFor("CreateNewWallpapersViewController");
    cell.driver.type("imagePromptTextView", prompt);
}

Row wallpaperRow(const std::string& name, Endpoint endpoint) {
    return Row{.name = name,
               .endpoint = endpoint,
               .timeout = 4,
               .reach = reachPrompt,
               .send = [](Cell& cell) { cell.driver.tap("generateButton"); },
               .failureShows =
                   [](Cell& cell) {
                       // The progress goes, the prompt stays, and no waiting screen opens.
                       ASSERT_TRUE(cell.driver.letWorkFinish());
                       expectNoAlert(cell);
                       EXPECT_FALSE(cell.driver.find("GenerationTimeViewController"));
                       EXPECT_EQ(cell.driver.text("imagePromptTextView"), prompt);
                   },
               .stillResponds =
                   [](Cell& cell) {
                       cell.driver.tap("closeButton");
                       cell.driver.waitFor("No wallpapers yet");
                   }};
}

// Search --------------------------------------------------------------------------------------------------------

void reachSearch(Cell& cell) {
    tapTab(cell, "search");
    cell.driver.waitFor("SearchAIViewController");
    cell.driver.type("promptTextView", "red cat");
}

void search(Cell& cell) { cell.driver.tap("SearchAIViewController > searchView"); }

void backToWallpapers(Cell& cell) {
    tapTab(cell, "wallpapers");
    cell.driver.waitFor("No wallpapers yet");
}

std::vector<Row> searchRows() {
    return {
        Row{.name = "search",
            .endpoint = Endpoint::search,
            .timeout = 10,
            .reach = reachSearch,
            .send = search,
            .failureShows =
                [](Cell& cell) {
                    // The progress goes and no results show.
                    ASSERT_TRUE(cell.driver.letWorkFinish());
                    expectNoAlert(cell);
                    EXPECT_FALSE(cell.driver.find("collectionView@0"));
                    EXPECT_EQ(cell.driver.text("promptTextView"), "red cat");
                },
            .stillResponds = backToWallpapers},
        Row{.name = "resultImages",
            .endpoint = Endpoint::image,
            .timeout = 60,
            .reach = reachSearch,
            .send = search,
            .failureShows =
                [](Cell& cell) {
                    // The results show without their pictures.
                    if (cell.failure == Failure::refused) {
                        ASSERT_TRUE(cell.driver.letWorkFinish());
                        EXPECT_FALSE(cell.driver.find("collectionView@0"));
                        return;
                    }
                    cell.driver.waitFor("collectionView@0");
                    ASSERT_TRUE(cell.driver.letWorkFinish());
                    const auto picture = std::dynamic_pointer_cast<UIImageView>(
                        cell.driver.find("collectionView@0 > imageView"));
                    EXPECT_TRUE(picture && !picture->image());
                    expectNoAlert(cell);
                },
            .stillResponds = backToWallpapers},
    };
}

// Enhance -------------------------------------------------------------------------------------------------------

void reachEnhancePreview(Cell& cell) {
    tapTab(cell, "enhance");
    cell.driver.waitFor("No enhanced photos yet");
    cell.driver.tap("Enhance a Photo");
    cell.driver.pick({"garden_640x480.jpg"});
    cell.driver.waitFor("Preview");
}

void backFromTheUpload(Cell& cell) {
    cell.driver.tap("EnhanceUploadViewController > backButton");
    cell.driver.waitUntilGone("EnhanceUploadViewController");
}

std::vector<Row> enhanceRows() {
    return {
        Row{.name = "enhanceUpload",
            .endpoint = Endpoint::upscaleNew,
            .timeout = 25,
            .reach = reachEnhancePreview,
            .send = [](Cell& cell) { cell.driver.tap("Next"); },
            .failureShows =
                [](Cell& cell) {
                    // The screen stays uploading, without a word and without a status check.
                    ASSERT_TRUE(cell.driver.letWorkFinish());
                    expectNoAlert(cell);
                    EXPECT_EQ(cell.driver.text("EnhanceUploadViewController > titleLabel"), "Uploading Your Photo");
                    EXPECT_EQ(cell.received(Endpoint::upscaleGetInfo), 0u);
                },
            .stillResponds = backFromTheUpload},
        Row{.name = "enhanceStatus",
            .endpoint = Endpoint::upscaleGetInfo,
            .timeout = 10,
            .reach = reachEnhancePreview,
            .send = [](Cell& cell) { cell.driver.tap("Next"); },
            .failureShows =
                [](Cell& cell) {
                    // A failed check counts as one; the screen keeps waiting for the result, without a word.
                    ASSERT_TRUE(cell.driver.letWorkFinish());
                    expectNoAlert(cell);
                    EXPECT_FALSE(cell.driver.find("Result"));
                    EXPECT_TRUE(cell.driver.find("EnhanceUploadViewController"));
                },
            .stillResponds = backFromTheUpload},
    };
}

std::vector<Row> allRows() {
    std::vector<Row> all = {
        launchRow("startupInformation", Endpoint::subscriptionInfo, 10),
        launchRow("orderList", Endpoint::ordersInfo, 8),
        launchRow("genders", Endpoint::genderJson, 10),
        launchRow("styles", Endpoint::categoriesJson, 10),
        launchRow("wallpaperList", Endpoint::text2imgsInfo, 10),
        launchRow("enhanceList", Endpoint::upscaleGetList, 10),
        installPingRow(),
    };
    for (auto group : {avatarRows(), std::vector<Row>{packImagesRow()}, std::vector<Row>{wallpaperRow("wallpaperOrder", Endpoint::text2imgNew),
                                                      wallpaperRow("wallpaperInfo", Endpoint::text2imgInfo)},
                       searchRows(), enhanceRows()}) {
        for (auto& row : group) all.push_back(std::move(row));
    }
    return all;
}

}  // namespace

const std::vector<Row>& rows() {
    static const std::vector<Row> table = allRows();
    return table;
}

}  // namespace fault_matrix
