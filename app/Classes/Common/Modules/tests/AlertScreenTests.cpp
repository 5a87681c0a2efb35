#include <gtest/gtest.h>

#include "Common/Modules/tests/FrameTestModule.h"
#include "Harness/ScreenTest.h"

using standin::Endpoint;
using standin::Fault;

namespace {
// The frame's alert as a person meets it: the test module's "Send" asks the stand-in for the genders.
class AlertScreen : public harness::ScreenTest {
protected:
    AlertScreen() {
        // The scene and the assembly have to be registered before showModule, which builds the
        // module from them.
        registerFrameTestStoryboard();
        app.container()->apply<FrameTestAssembly>();
        showModule<FrameTestAssembly>();
    }
};
}  // namespace

TEST_F(AlertScreen, aFailedRequestShowsTheAlertWhoseOkClosesItAndTheNextTryGoesThrough) {
    // The fault is spent after one request, so the second tap below gets a normal reply.
    server.injectFault(Endpoint::genderJson, Fault::status(500).times(1));
    driver.tap("Send");
    driver.waitFor("Request failed");
    EXPECT_TRUE(driver.find("The server answered with status 500"));
    driver.tapAlertAction("OK");
    driver.waitUntilGone("Request failed");

    driver.tap("Send");
    driver.waitFor("2 genders");
    const auto sent = server.requests(Endpoint::genderJson);
    // The failed request counts too, as it did reach the server.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.back().queryValue("lang"), "en");
}

TEST_F(AlertScreen, eachKindOfBadReplyShowsTheAlertWithItsReason) {
    const std::pair<Fault, const char*> cases[] = {
        {Fault::status(404), "The server answered with status 404"},
        {Fault::notJson(), "The reply is not JSON"},
        {Fault::jsonArray(), "The reply is JSON but not an object"},
    };
    for (const auto& [fault, reason] : cases) {
        server.injectFault(Endpoint::genderJson, fault.times(1));
        driver.tap("Send");
        driver.waitFor("Request failed");
        EXPECT_EQ(driver.text("sendButton"), "Send");  // the screen stays under the alert
        EXPECT_NE(driver.dumpText().find(reason), std::string::npos) << reason;
        driver.tapAlertAction("OK");
    }
}

TEST_F(AlertScreen, anUnansweredRequestShowsTheAlertOnceItTimesOutOnTheClock) {
    server.injectFault(Endpoint::genderJson, Fault::noAnswer());
    const auto start = app.clock().now();
    driver.tap("Send");
    driver.waitFor("Request failed", 120);
    // The request has to give up by the app's own clock, no sooner than 60 and before 120.
    EXPECT_GE(app.clock().now() - start, 60);
    EXPECT_LT(app.clock().now() - start, 120);
}
