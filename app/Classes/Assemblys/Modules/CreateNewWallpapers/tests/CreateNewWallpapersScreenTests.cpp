/*
 * Exercises the prompt screen against a test server that records requests and can be told to fail.
 * Each test types and taps as a user would, then checks both sides: what the server received and
 * what the screen shows. Replies arrive on the app's main queue, so tests wait for a condition
 * before checking it. Tests with several cases open a new screen for each and clear the recorded
 * requests where they count them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Assemblys/Modules/CreateNewWallpapers/CreateNewWallpapersAssembly.h"
#include "Assemblys/Modules/CreateNewWallpapers/View/CreateNewWallpapersViewController.h"
#include "Common/Network/RequestValues.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Harness/ScreenTest.h"
#include "Harness/WaitUntil.h"

using standin::Endpoint;
using standin::Fault;

namespace {
// The literal text, so that a change to the localized string shows up as a failure.
const std::string placeholder = "For example: a quiet lake at sunrise in pastel colors";

// The prompt screen, as a person writes a prompt and taps Generate.
class CreateNewWallpapersScreen : public harness::ScreenTest {
protected:
    // Each test therefore begins with an open screen, and calls open again only for further cases.
    CreateNewWallpapersScreen() { open(); }

    void open() {
        const auto module = showModule<CreateNewWallpapersAssembly>();
        module.view->navigationController()->setNavigationBarHidden(true);  // as the tab's flow keeps it
        // Replaces the controller of an earlier case, so later checks read the new screen.
        controller = std::dynamic_pointer_cast<CreateNewWallpapersViewController>(module.view);
    }
    // Runs the app (whose replies arrive on its main queue) until the stand-in has a request of the endpoint.
    bool requestArrived(Endpoint endpoint) {
        // A request recorded earlier satisfies this at once, so a loop has to clear the requests
        // before each case.
        return harness::waitUntil(driver, [&] { return !server.requests(endpoint).empty(); });
    }
    void waitUntilIdle() {
        // Lets the rest of a case finish, so that its late replies do not fall into the next one.
        driver.letWorkFinish();
    }
    bool shook() const {
        // The shake is recognised by its animation key on the prompt's layer, which tells it from
        // other animations there.
        const auto animations = controller->imagePromptTextView->layer()->animationKeys();
        return std::find(animations.begin(), animations.end(), "shake") != animations.end();
    }

    std::shared_ptr<CreateNewWallpapersViewController> controller;
};
}  // namespace

TEST_F(CreateNewWallpapersScreen, startsWithThePlaceholderInThePromptBox) {
    EXPECT_EQ(controller->title(), "CreateNewWallpapers");
    EXPECT_EQ(driver.text("titleLabel"), "New Wallpapers");
    EXPECT_EQ(driver.text("imagePromptLabel"), "Describe the image");
    EXPECT_EQ(driver.text("generateButton"), "Generate");
    EXPECT_EQ(driver.text("imagePromptTextView"), placeholder);
    EXPECT_EQ(controller->imagePromptTextView->textColor(), colorWithHex("C7C7C7"));
    EXPECT_EQ(controller->overrideUserInterfaceStyle(), UIUserInterfaceStyle::light);

    driver.tap("imagePromptTextView");
    EXPECT_EQ(controller->imagePromptTextView->text(), "");
    EXPECT_EQ(controller->imagePromptTextView->textColor(), colorWithHex("1E1E1E"));
    driver.tap("imagePromptLabel");  // a touch outside the prompt ends editing
    EXPECT_EQ(driver.text("imagePromptTextView"), placeholder);
    EXPECT_EQ(controller->imagePromptTextView->textColor(), colorWithHex("C7C7C7"));
}

TEST_F(CreateNewWallpapersScreen, aPromptWithNothingToDrawShakesAndSendsNothing) {
    // The blanks include a full-width space (U+3000), so a check for ASCII blanks alone would let
    // that case through. Typing the placeholder's exact words counts as leaving it untouched.
    const struct {
        std::function<void()> enter;
        const char* why;
    } cases[] = {
        {[] {}, "the untouched placeholder"},
        {[&] { driver.tap("imagePromptTextView"); }, "an empty prompt"},
        {[&] { driver.type("imagePromptTextView", " \n\n  \t\u3000"); }, "blanks and new lines"},
        {[&] { driver.type("imagePromptTextView", placeholder); }, "the placeholder typed"},
    };
    for (const auto& [enter, why] : cases) {
        // A new screen starts without a shake, so one left by an earlier case cannot pass for this
        // one's.
        open();
        enter();
        driver.tap("generateButton");
        EXPECT_TRUE(shook()) << why;
        EXPECT_FALSE(controller->hud->isVisible()) << why;
    }
    // Checked after the loop, so it covers all four cases together.
    EXPECT_TRUE(server.requests(Endpoint::text2imgNew).empty());
}

TEST_F(CreateNewWallpapersScreen, generateCreatesTheOrderFetchesItAndOpensTheWaitingScreenForWallpapers) {
    driver.type("imagePromptTextView", "a lighthouse at night");
    driver.tap("generateButton");
    EXPECT_TRUE(controller->hud->isVisible());
    // This text belongs to the waiting screen, so finding it shows that both requests were
    // answered and the new screen is open.
    driver.waitFor("Your wallpapers will appear in Wallpapers when they are ready. You can leave this screen.");
    EXPECT_EQ(driver.text("leftTimeLabel"), "2 min");
    const auto created = server.requests(Endpoint::text2imgNew);
    const auto fetched = server.requests(Endpoint::text2imgInfo);
    // One tap makes exactly one order and fetches it once, with no retry or polling from this
    // screen.
    ASSERT_EQ(created.size(), 1u);
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_TRUE(fetched[0].path.starts_with("/index/text2img_info/")) << fetched[0].path;
    // The progress stays on the prompt screen, under the waiting screen.
    EXPECT_TRUE(controller->hud->isVisible());
}

TEST_F(CreateNewWallpapersScreen, thePromptReachesTheServerAsTypedForAnOrderOfTenImages) {
    // The sentence has 44 characters: 34 copies make 1496, still under 1500, so a 35th is added
    // and the prompt has 1540.
    std::string longPrompt;
    while (longPrompt.size() < 1500) longPrompt += "a lighthouse on a cliff above a stormy sea, ";
    // Outer blanks must not be trimmed. Quotes, &, %, =, ?, #, a line break and a four-byte UTF-8
    // character must survive the encoding of the query. The last prompt must not be cut short.
    const std::string prompts[] = {
        "  a quiet lake at dawn  ",
        "a \"neon\" city & its 100% rainy streets = \xF0\x9F\x8C\x83\nsecond line?#",
        longPrompt,
    };
    for (const auto& prompt : prompts) {
        open();
        // The count of one creation request below holds only if the earlier prompts' requests are
        // gone.
        server.clearRequests();
        driver.type("imagePromptTextView", prompt);
        driver.tap("generateButton");
        EXPECT_TRUE(controller->hud->isVisible());
        // Waiting for the second request ensures that the first has been sent and answered.
        ASSERT_TRUE(requestArrived(Endpoint::text2imgInfo));
        const auto sent = server.requests(Endpoint::text2imgNew);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, "POST");
        EXPECT_EQ(sent[0].queryValue("prompt"), prompt);
        EXPECT_EQ(sent[0].queryValue("count"), "10");
        EXPECT_EQ(sent[0].queryValue("device_id"), deviceIdentifier());
        // Exactly the prompt, the count and the device identifier, and nothing besides.
        EXPECT_EQ(sent[0].query.size(), 3u);
        const auto info = server.requests(Endpoint::text2imgInfo);
        EXPECT_EQ(info[0].queryValue("device_id"), deviceIdentifier());
        waitUntilIdle();
    }
}

TEST_F(CreateNewWallpapersScreen, aCreationThatStopsHereTakesTheProgressAwayAndKeepsThePrompt) {
    const struct {
        Endpoint endpoint;
        Fault fault;
        // Shows how far the creation got: 0 when the first request fails, so the second is never
        // sent, and 1 when the second is the one that fails.
        std::size_t infoRequests;
        const char* why;
    } cases[] = {
        {Endpoint::text2imgNew, Fault::status(500), 0, "creation answered 500"},
        {Endpoint::text2imgNew, Fault::notJson(), 0, "creation reply not JSON"},
        {Endpoint::text2imgNew, Fault::status(200), 0, "creation reply without text2img_id"},
        {Endpoint::text2imgNew, Fault::dropConnection(), 0, "creation connection dropped every time"},
        {Endpoint::text2imgInfo, Fault::status(404), 1, "information answered 404"},
        {Endpoint::text2imgInfo, Fault::status(200), 1, "information reply without text2img"},
    };
    for (const auto& [endpoint, fault, infoRequests, why] : cases) {
        open();
        server.clearRequests();
        // Removes the previous case's fault, so that only this case's endpoint fails; an
        // information case needs its creation to succeed.
        server.removeAllFaults();
        server.injectFault(endpoint, fault);
        driver.type("imagePromptTextView", "a red fox");
        driver.tap("generateButton");
        // Waiting for the request first ties the progress going away to the server's answer, not
        // to a tap that sent nothing.
        ASSERT_TRUE(requestArrived(endpoint)) << why;
        ASSERT_TRUE(harness::waitUntil(driver, [&] { return !controller->hud->isVisible(); })) << why;
        EXPECT_EQ(server.requests(Endpoint::text2imgInfo).size(), infoRequests) << why;
        // The prompt stays, so the user can try again without typing it anew.
        EXPECT_EQ(driver.text("imagePromptTextView"), "a red fox") << why;
        EXPECT_TRUE(driver.find("CreateNewWallpapersViewController")) << why;
        // The stop is silent: no alert is shown.
        EXPECT_EQ(driver.dumpText().find("UIAlertController"), std::string::npos) << why;
    }
}

TEST_F(CreateNewWallpapersScreen, eachRequestGivesUpAfterFourSecondsOnTheClock) {
    // The second pass lets the creation succeed and holds back only the information, so it checks
    // that request's own limit.
    for (const auto endpoint : {Endpoint::text2imgNew, Endpoint::text2imgInfo}) {
        open();
        server.clearRequests();
        server.injectFault(endpoint, Fault::noAnswer());
        driver.type("imagePromptTextView", "a red fox");
        driver.tap("generateButton");
        // The limit starts with the request, so the clock is moved only after the request has
        // arrived.
        ASSERT_TRUE(requestArrived(endpoint));
        // The limit is 4 seconds: at 3.5 the progress must still show, and at 4.5 the request has
        // given up.
        driver.advance(3.5);
        EXPECT_TRUE(controller->hud->isVisible());
        driver.advance(1);
        EXPECT_TRUE(harness::waitUntil(driver, [&] { return !controller->hud->isVisible(); }));
        // Without this the next pass would be stuck at its creation request and never reach the
        // information.
        server.removeAllFaults();
    }
}

TEST_F(CreateNewWallpapersScreen, thePromptScrollsOnlyOnceItsTextIsTallEnough) {
    driver.type("imagePromptTextView", "a lighthouse");
    EXPECT_FALSE(controller->imagePromptTextView->isScrollEnabled());
    std::string lines;
    // Twenty short lines are enough to pass the 350-point limit, which the check on the content
    // height confirms.
    for (int line = 0; line < 20; ++line) lines += "\nwaves";
    driver.typeFocused(lines);
    EXPECT_GE(controller->imagePromptTextView->contentSize().height, 350);
    EXPECT_TRUE(controller->imagePromptTextView->isScrollEnabled());
    // Deletes the 120 characters just added, 20 times the 6 of a line break and "waves". That
    // leaves the short first text, for which scrolling must be off again.
    driver.backspace(static_cast<int>(lines.size()));
    EXPECT_FALSE(controller->imagePromptTextView->isScrollEnabled());
}
