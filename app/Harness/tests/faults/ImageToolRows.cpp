/*
 * Describes how failed wallpaper, search and enhance requests look to a person, as rows for the
 * fault matrix. The matrix runs a row's reach while the server still works, then injects the
 * failure and runs send, failureShows and stillResponds. So reach has to stop one tap short of the
 * row's request. A fault hits one endpoint, except a refusal, which closes the whole server; that
 * is why two rows can share their steps and differ in the request that fails.
 */
#include "Harness/tests/faults/RowGroups.h"

#include <gtest/gtest.h>

#include "Harness/tests/faults/RowSteps.h"
#include "UIKit/UIImageView.h"

namespace fault_matrix {

namespace {

using standin::Endpoint;

// Wallpapers ------------------------------------------------------------------------------------------------------

const std::string prompt = "a lighthouse at night";

void reachPrompt(Cell& cell) {
    tapTab(cell, "wallpapers");
    cell.driver.waitFor("No wallpapers yet");
    cell.driver.tap("createWallpaperView");
    cell.driver.waitFor("CreateNewWallpapersViewController");
    cell.driver.type("imagePromptTextView", prompt);
}

// One tap on generateButton leads to both wallpaper requests, so the two rows need just a name and
// an endpoint of their own. In the wallpaperInfo row the order request still gets its reply,
// unless the server refuses connections.
Row wallpaperRow(const std::string& name, Endpoint endpoint) {
    return Row{.name = name,
               .endpoint = endpoint,
               .timeout = 4,
               .reach = reachPrompt,
               .send = [](Cell& cell) { cell.driver.tap("generateButton"); },
               .failureShows =
                   [](Cell& cell) {
                       // The progress goes, the prompt stays, and no waiting screen opens.
                       settleWithoutAlert(cell);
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

// No step of the search rows orders a wallpaper, so the list is expected to be empty still.
void backToWallpapers(Cell& cell) {
    tapTab(cell, "wallpapers");
    cell.driver.waitFor("No wallpapers yet");
}

// Both rows start from the same tap. For a request without answer the matrix moves the clock one
// second past the timeout: 11 seconds for the search, 61 for the images.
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
                    settleWithoutAlert(cell);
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
                        // With connections refused the search itself fails, before there is a
                        // result whose image could be requested, so this cell expects an empty
                        // screen.
                        ASSERT_TRUE(cell.driver.letWorkFinish());
                        EXPECT_FALSE(cell.driver.find("collectionView@0"));
                        return;
                    }
                    cell.driver.waitFor("collectionView@0");
                    ASSERT_TRUE(cell.driver.letWorkFinish());
                    // The cast gives null when the view is missing or of another type; the check
                    // below then fails instead of taking that for a missing picture.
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
    // Stops at the preview because the tap on Next is what starts the upload, and the fault has to
    // be in place before it.
    cell.driver.waitFor("Preview");
}

// Serves both enhance rows, since either failure leaves the upload screen open.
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
                    settleWithoutAlert(cell);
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
                    settleWithoutAlert(cell);
                    EXPECT_FALSE(cell.driver.find("Result"));
                    EXPECT_TRUE(cell.driver.find("EnhanceUploadViewController"));
                },
            .stillResponds = backFromTheUpload},
    };
}

}  // namespace

std::vector<Row> imageToolRows() {
    // A row's name becomes the start of a test name, such as wallpaperOrder_refused, so it must be
    // unique in the whole table and hold just letters, digits and underscores.
    std::vector<Row> rows = {wallpaperRow("wallpaperOrder", Endpoint::text2imgNew),
                             wallpaperRow("wallpaperInfo", Endpoint::text2imgInfo)};
    // The elements of a braced list are const, so group is a copy, and its rows can be moved out.
    for (auto group : {searchRows(), enhanceRows()}) {
        for (auto& row : group) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace fault_matrix
