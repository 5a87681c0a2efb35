/*
 * Drives the search screen through taps and typing against a test server, then checks both what is
 * shown and what was sent. Each test begins with a newly opened module, whose presenter and
 * controller the fixture keeps for looking behind the screen. Replies are shaped by faults
 * injected before a search. Searches, image loads and saves end asynchronously, so the helpers
 * wait for a visible outcome before anything is compared. A second fixture repeats the set-up with
 * photo access denied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Assemblys/Modules/SearchAI/SearchAIAssembly.h"
#include "Assemblys/Modules/SearchAI/SearchAIPresenter.h"
#include "Assemblys/Modules/SearchAI/View/SearchAIViewController.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Network/ServerConfiguration.h"
#include "Harness/PhotoLibrary.h"
#include "Harness/ScreenTest.h"
#include "Harness/WaitUntil.h"
#include "TestSupport/SettingOverrides.h"
#include "UIKit/UIImageView.h"

using standin::Endpoint;
using standin::Fault;

namespace {
// The Search AI tab's root, as a person searches, saves and previews.
class SearchAIScreen : public harness::ScreenTest {
protected:
    explicit SearchAIScreen(const std::string& photoAccess = "allow") : ScreenTest(harness::withPhotoAccess(photoAccess)) {
        open();
    }

    // Can be called again within a test: presenter and controller then point to the new module,
    // while the server keeps its record of requests.
    void open() {
        const auto module = showModule<SearchAIAssembly>();
        module.view->navigationController()->setNavigationBarHidden(true);  // as the tab's flow keeps it
        // Cast down from the module's protocols, because the tests read `items` and `hud`, which
        // the protocols do not offer.
        presenter = std::dynamic_pointer_cast<SearchAIPresenter>(module.output);
        controller = std::dynamic_pointer_cast<SearchAIViewController>(module.view);
    }

    // Types the prompt, taps Search and waits for the progress to go.
    void search(const std::string& prompt) {
        driver.type("promptTextView", prompt);
        searchAgain();
    }
    // Searches with whatever the prompt already holds. The count is taken before the tap, so after
    // one earlier search this waits for the second request and is not satisfied by the first.
    void searchAgain() {
        const auto sent = server.requests(Endpoint::search).size();
        driver.tap("searchView");
        // The request is awaited before the progress: the screen shows its progress before it
        // sends, so once the request has arrived a hidden one means finished and not yet to start.
        ASSERT_TRUE(server.waitForRequests(Endpoint::search, sent + 1, std::chrono::seconds(30)));
        ASSERT_TRUE(harness::waitUntil(driver, [&] { return !controller->hud->isVisible(); }));
    }

    // Ids in the order kept; a result without an id appears as "?" so that it still counts.
    std::vector<std::string> keptIds() const {
        std::vector<std::string> ids;
        for (const auto& item : presenter->items) ids.push_back(item->id.value_or("?"));
        return ids;
    }
    bool gridShown() { return !driver.find("collectionView")->isHidden(); }
    // Null when there is no such image view as well as when its image has not loaded.
    std::shared_ptr<UIImage> cellImage(int item) {
        const auto view = std::dynamic_pointer_cast<UIImageView>(
            driver.find("collectionView@" + std::to_string(item) + " > imageView"));
        return view ? view->image() : nullptr;
    }
    bool waitForCellImage(int item) {
        return harness::waitUntil(driver, [&] { return cellImage(item) != nullptr; });
    }
    std::size_t photosInLibrary() const { return harness::photosInLibrary(app); }
    // Every search is answered with this JSON text until the fault is removed.
    void answerSearchesWith(const std::string& json) { server.injectFault(Endpoint::search, Fault::reply(json)); }
    // A reply of the search service whose images carry these nsfw values (JSON texts; empty: no nsfw key).
    std::string replyWithMarks(const std::vector<std::string>& marks) const {
        // The marks go in as raw JSON, so a text value needs its own quotes. Marks "true" and ""
        // give r0 with "nsfw":true and r1 with no nsfw key at all.
        std::string images;
        for (std::size_t index = 0; index < marks.size(); ++index) {
            images += std::string(index ? "," : "") + R"({"id":"r)" + std::to_string(index) + R"(","src":")" +
                      server.serverRoot() + "img/result-" + std::to_string(index) + "_512x768.jpg\"" +
                      (marks[index].empty() ? "" : ",\"nsfw\":" + marks[index]) + "}";
        }
        return R"({"images":[)" + images + "]}";
    }

    std::shared_ptr<SearchAIPresenter> presenter;
    std::shared_ptr<SearchAIViewController> controller;
};

// The same screen with access to the photo library denied, for the path where a save is refused.
class SearchAIWithoutPhotoAccess : public SearchAIScreen {
protected:
    SearchAIWithoutPhotoAccess() : SearchAIScreen("deny") {}
};
}  // namespace

TEST_F(SearchAIScreen, startsWithThePlaceholderTheExampleAndNoGrid) {
    // The title comes from the presenter's viewIsReady, while the labels are set by the
    // controller.
    EXPECT_EQ(controller->title(), "SearchAI");
    EXPECT_EQ(driver.text("titleLabel"), "Search AI");
    EXPECT_EQ(driver.text("promptTextView"), "What would you like to see?");
    EXPECT_EQ(controller->promptTextView->textColor(), colorWithHex("8F8F8F"));
    EXPECT_EQ(driver.text("searchViewLabel"), "Search");
    EXPECT_FALSE(driver.find("exampleTextSearchLabel")->isHidden());
    EXPECT_FALSE(gridShown());
}

TEST_F(SearchAIScreen, aSearchAsksTheSearchServiceAndShowsOnlyTheSafeResultsInReplyOrder) {
    search("red cat");
    const auto sent = server.requests(Endpoint::search);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, "/api/v1/search?q=red%20cat");
    EXPECT_EQ(sent[0].queryValue("q"), "red cat");
    EXPECT_TRUE(server.requests(Endpoint::text2imgNew).empty());

    // The stand-in marks its twelve results false, false, true, absent in turn.
    ASSERT_EQ(presenter->items.size(), 6u);
    // The number after the last dash tells a result's place in the cycle of four marks: 4 and 5
    // leave 0 and 1 and may be kept, 6 leaves 2 and may not.
    for (std::size_t index = 0; index < presenter->items.size(); ++index) {
        const auto& id = *presenter->items[index]->id;
        EXPECT_EQ(std::stoi(id.substr(id.rfind('-') + 1)) % 4 < 2, true) << id;
    }
    EXPECT_TRUE(gridShown());
    EXPECT_TRUE(driver.find("exampleTextSearchLabel")->isHidden());
    EXPECT_EQ(driver.visibleRows("collectionView").size(), 6u);
    EXPECT_EQ(controller->promptTextView->text(), "red cat");
}

TEST_F(SearchAIScreen, onlyAResultMarkedSafeIsKeptAMissingOrOtherMarkIsNot) {
    // All marks travel in one reply, so a mark of the wrong type must not spoil its neighbours.
    // Only places 0 and 6 hold a plain false, which makes the expected ids r0 and r6.
    const struct {
        std::string mark;
        bool kept;
    } cases[] = {
        {"false", true}, {"true", false}, {"", false},       {"null", false},
        {"\"false\"", false}, {"0", false}, {"false", true}, {"{}", false},
    };
    std::vector<std::string> marks;
    std::vector<std::string> expected;
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        marks.push_back(cases[index].mark);
        if (cases[index].kept) expected.push_back("r" + std::to_string(index));
    }
    answerSearchesWith(replyWithMarks(marks));
    search("anything");
    EXPECT_EQ(keptIds(), expected);
    EXPECT_TRUE(gridShown());
}

TEST_F(SearchAIScreen, anEmptyListHidesTheGridAndAListWhollyLeftOutShowsAnEmptyGrid) {
    // The grid is hidden by the length of the reply's list, not of the kept one: no images hide it
    // here, whereas the two unkept images below leave it shown with no cells.
    answerSearchesWith(R"({"images":[]})");
    search("nothing at all");
    EXPECT_TRUE(presenter->items.empty());
    EXPECT_FALSE(gridShown());
    EXPECT_TRUE(driver.find("exampleTextSearchLabel")->isHidden());

    answerSearchesWith(replyWithMarks({"true", ""}));
    searchAgain();
    EXPECT_TRUE(presenter->items.empty());
    EXPECT_TRUE(gridShown());
    EXPECT_TRUE(driver.visibleRows("collectionView").empty());
}

TEST_F(SearchAIScreen, aFailedSearchOrAReplyWithoutImagesOnlyTakesTheProgressAwayAndKeepsTheResults) {
    search("red cat");
    const auto before = keptIds();
    ASSERT_EQ(before.size(), 6u);

    // The cases cover both ways a search can leave the results alone: the promise fails, as with
    // status 500, or the reply maps but has no image list and searchLoaded returns early.
    const struct {
        std::function<void()> arrange;
        const char* why;
    } cases[] = {
        {[&] { server.injectFault(Endpoint::search, Fault::status(500).times(1)); }, "500"},
        {[&] { server.injectFault(Endpoint::search, Fault::notJson().times(1)); }, "not JSON"},
        {[&] { server.injectFault(Endpoint::search, Fault::jsonArray().times(1)); }, "JSON array"},
        {[&] { answerSearchesWith(R"({"results":[]})"); }, "no images key"},
        {[&] { answerSearchesWith(R"({"images":"none"})"); }, "images not a list"},
    };
    for (const auto& [arrange, why] : cases) {
        arrange();
        searchAgain();
        // The first three faults are limited to one use, but the reply texts stay until removed,
        // so clearing here keeps one case from answering the next.
        server.removeFault(Endpoint::search);
        EXPECT_EQ(keptIds(), before) << why;
        EXPECT_TRUE(gridShown()) << why;
        EXPECT_FALSE(driver.find("Can't Save the Image")) << why;
    }
}

TEST_F(SearchAIScreen, anUnansweredSearchGivesUpAfterTenSecondsOnTheClock) {
    server.injectFault(Endpoint::search, Fault::noAnswer());
    // Typed and tapped directly, because the search helper would wait for the progress to go,
    // which here takes a move of the clock.
    driver.type("promptTextView", "red cat");
    driver.tap("searchView");
    ASSERT_TRUE(server.waitForRequests(Endpoint::search, 1, std::chrono::seconds(30)));
    EXPECT_TRUE(controller->hud->isVisible());
    // Nine seconds is still within the limit of ten; the further 1.5 bring it to 10.5 and past it.
    driver.advance(9);
    EXPECT_TRUE(controller->hud->isVisible());
    driver.advance(1.5);
    EXPECT_TRUE(harness::waitUntil(driver, [&] { return !controller->hud->isVisible(); }));
    EXPECT_FALSE(gridShown());
}

TEST_F(SearchAIScreen, aPromptWithNothingToSearchShakesAndSendsNothing) {
    // Besides plain emptiness, the cases cover a no-break space, which counts as blank, and the
    // hint typed by hand, which is treated like the untouched one.
    const struct {
        std::function<void()> enter;
        const char* why;
    } cases[] = {
        {[] {}, "the untouched placeholder"},
        {[&] { driver.tap("promptTextView"); }, "an empty prompt"},
        {[&] { driver.type("promptTextView", "  \n \t \u00a0"); }, "blanks and new lines"},
        {[&] { driver.type("promptTextView", "What would you like to see?"); }, "the placeholder typed"},
    };
    for (const auto& [enter, why] : cases) {
        // A new screen for each case, so that a shake or typed text from the one before cannot
        // affect the result.
        open();
        enter();
        driver.tap("searchView");
        const auto animations = controller->promptTextView->layer()->animationKeys();
        EXPECT_NE(std::find(animations.begin(), animations.end(), "shake"), animations.end()) << why;
        EXPECT_FALSE(driver.find("exampleTextSearchLabel")->isHidden()) << why;
    }
    EXPECT_TRUE(server.requests(Endpoint::search).empty());
}

TEST_F(SearchAIScreen, thePromptTravelsAsTypedEncodedOnceAsAQueryValue) {
    // Mixes outer spaces, a line break, a four-byte UTF-8 character and the signs that have a
    // meaning in a query: an unencoded & would begin another parameter and # would end the query.
    const std::string prompt = " a \"neon\" cat & dog = 100% \xF0\x9F\x90\xB1\nsecond line? #1 ";
    search(prompt);
    const auto sent = server.requests(Endpoint::search);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].queryValue("q"), prompt);
    // One parameter only shows that the & inside the prompt did not split it.
    EXPECT_EQ(sent[0].query.size(), 1u);
    // Spaces become %20 and not +, and the percent sign becomes %25 just once; encoding twice
    // would turn a space into %2520.
    EXPECT_EQ(sent[0].target,
              "/api/v1/search?q=%20a%20%22neon%22%20cat%20%26%20dog%20%3D%20100%25%20%F0%9F%90%B1%0Asecond%20line"
              "%3F%20%231%20");
}

TEST_F(SearchAIScreen, theDownloadControlSavesTheResultAndGoesForGoodWhileATapElsewhereOpensThePreview) {
    search("red cat");
    // The image has to be there first, since the download control ignores a tap while the cell
    // shows none.
    ASSERT_TRUE(waitForCellImage(0));
    driver.tap("collectionView@0 > blurView");
    ASSERT_TRUE(harness::waitUntil(driver, [&] { return driver.find("collectionView@0 > blurView")->isHidden(); }));
    EXPECT_EQ(photosInLibrary(), 1u);
    EXPECT_EQ(presenter->items[0]->isDownloaded, true);
    EXPECT_FALSE(driver.find("collectionView@1 > blurView")->isHidden());

    // The mark stays with the result when its cell is made again.
    controller->collectionView->reloadData();
    // Reloading configures the cells from the results again, so the control stays hidden only if
    // the mark is on the result and not just on the cell.
    driver.settle();
    EXPECT_TRUE(driver.find("collectionView@0 > blurView")->isHidden());

    driver.tap("collectionView@1");
    driver.waitFor("WallpaperPreviewViewController");
    const auto preview = std::dynamic_pointer_cast<UIImageView>(driver.find("wallpaperImageView"));
    ASSERT_TRUE(harness::waitUntil(driver, [&] { return preview->image() != nullptr; }));
    driver.tap("saveButton");
    ASSERT_TRUE(harness::waitUntil(driver, [&] { return driver.find("saveButton")->isHidden(); }));
    // One photo from the grid and one from the preview.
    EXPECT_EQ(photosInLibrary(), 2u);
    driver.tap("backButton");
    driver.waitUntilGone("WallpaperPreviewViewController");
    EXPECT_EQ(presenter->items.size(), 6u);
}

TEST_F(SearchAIScreen, aResultWithoutItsImageCannotBeSavedAndOneWithoutAddressOpensNothing) {
    // The first result has no address to load or preview; the second has one, but the fault below
    // answers it with something that is not an image.
    answerSearchesWith(R"({"images":[{"id":"no-address","nsfw":false},{"id":"text","nsfw":false,"src":")" +
                          server.serverRoot() + R"(img/not-a-picture_512x768.jpg"}]})");
    server.injectFault(Endpoint::image, Fault::notJson());
    search("broken things");
    ASSERT_EQ(keptIds(), (std::vector<std::string>{"no-address", "text"}));
    // Lets the loads end, so that a missing image means a failed load and not one still under way.
    driver.letWorkFinish();
    EXPECT_FALSE(cellImage(0));
    EXPECT_FALSE(cellImage(1));

    // Neither tap may have an effect: the first finds no image to save, the second no address to
    // open.
    driver.tap("collectionView@1 > blurView");
    driver.tap("collectionView@0");
    // Gives a wrongly started preview or alert time to appear before its absence is checked.
    driver.advance(1);
    EXPECT_FALSE(driver.find("collectionView@1 > blurView")->isHidden());
    EXPECT_FALSE(driver.find("WallpaperPreviewViewController"));
    EXPECT_FALSE(driver.find("Can't Save the Image"));
    EXPECT_EQ(photosInLibrary(), 0u);
}

TEST_F(SearchAIWithoutPhotoAccess, aRefusedSaveShowsTheSettingsAlertAndKeepsTheDownloadControl) {
    search("red cat");
    ASSERT_TRUE(waitForCellImage(0));
    driver.tap("collectionView@0 > blurView");
    driver.waitFor("Can't Save the Image");
    driver.tapAlertAction("Not Now");
    driver.waitUntilGone("Can't Save the Image");
    // The control is hidden only by the callback that follows a completed save, so after a refusal
    // the user can try again.
    EXPECT_FALSE(driver.find("collectionView@0 > blurView")->isHidden());
    // Compared with true because the mark is optional: both unset and false mean not saved.
    EXPECT_NE(presenter->items[0]->isDownloaded, true);
    EXPECT_EQ(photosInLibrary(), 0u);
}

TEST_F(SearchAIScreen, theSearchGoesToTheSearchServicesOwnHostNotTheMakersServer) {
    const auto searchHost = "127.0.0.1:" + std::to_string(server.port());
    // Set before the search, so that the request is built with the overridden host.
    test_support::SettingOverrides searchElsewhere({{searchHostSetting.name, searchHost}});
    search("red cat");
    const auto sent = server.requests(Endpoint::search);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].host, searchHost);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(presenter->items.size(), 6u);
}

TEST_F(SearchAIScreen, aNewScreenKeepsNothingOfTheLastSearch) {
    search("red cat");
    ASSERT_EQ(presenter->items.size(), 6u);
    open();  // as after a relaunch: the module is built anew
    EXPECT_TRUE(presenter->items.empty());
    EXPECT_FALSE(gridShown());
    EXPECT_EQ(driver.text("promptTextView"), "What would you like to see?");
    EXPECT_FALSE(driver.find("exampleTextSearchLabel")->isHidden());
    // Still the one request from before: opening a screen does not search by itself.
    EXPECT_TRUE(server.requests(Endpoint::search).size() == 1u);
}
