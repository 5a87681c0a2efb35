/*
 * Checks the install notice, its flag, the greeting's texts and the step to Benefits by running
 * the app in a test harness. The app is launched while the fixture is constructed, so the first
 * Welcome screen has sent its notice before a test body starts. The tests therefore count the
 * requests made during launch along with later ones, and the failing-site fixture has to pass its
 * fault in as a launch option.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Assemblys/Modules/Welcome/WelcomeAssembly.h"
#include "Common/Services/AppConfigServiceAssembly.h"
#include "Harness/ScreenTest.h"
#include "WebKit/WKWebView.h"

using standin::Endpoint;
using standin::Fault;

namespace {
// The basic onboarding of a first run, as the app shows it at launch.
class WelcomeScreen : public harness::ScreenTest {
protected:
    explicit WelcomeScreen(harness::AppOptions options = {}) : ScreenTest(std::move(options)) {}

    // Resolved from the app's own container, as the presenter's config is, so that a test can read
    // the flag the presenter set.
    std::shared_ptr<AppConfigServiceType> config = app.container()->resolve<AppConfigServiceAssembly>().build();

    // The requests of the install notice since launch.
    std::vector<standin::RecordedRequest> notices() const {
        // The server's list and the launch list are separate, so both are joined; the second holds
        // other endpoints too and is filtered.
        auto sent = server.requests(Endpoint::site);
        std::copy_if(app.launchRequests().begin(), app.launchRequests().end(), std::back_inserter(sent),
                     [](const standin::RecordedRequest& request) { return request.endpoint == Endpoint::site; });
        return sent;
    }
    // The web views on a Welcome screen; each has no size.
    static std::size_t webViewsOn(const std::shared_ptr<UIView>& screen) {
        return std::count_if(screen->subviews().begin(), screen->subviews().end(), [](const auto& view) {
            // The cast gives null for other kinds of subview, such as labels, which are then not
            // counted.
            const auto webView = std::dynamic_pointer_cast<WKWebView>(view);
            if (webView) {
                EXPECT_EQ(webView->frame(), CGRect());
            }
            return webView != nullptr;
        });
    }
};

class FailingSiteWelcomeScreen : public WelcomeScreen {
protected:
    // The static options() can be called here because it needs no object; the base class and
    // members are not constructed yet.
    FailingSiteWelcomeScreen() : WelcomeScreen(options()) {}
    static harness::AppOptions options() {
        harness::AppOptions options;
        options.launchFaults = {{Endpoint::site, Fault::status(503)}};
        return options;
    }
};
}  // namespace

TEST_F(WelcomeScreen, theFirstRunSendsTheInstallNoticeOnceAndRecordsItAtOnce) {
    EXPECT_TRUE(config->value<bool>(AppConfigKey::installSended));
    EXPECT_EQ(webViewsOn(driver.find("WelcomeViewController")), 1u);
    const auto sent = notices();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].target, "/step/site");

    // Any later Welcome screen finds the flag set: no web view, nothing sent.
    const auto later = showModule<WelcomeAssembly>();
    // The flag makes sendInstallPing return before it reaches the view, so no web view is added.
    EXPECT_EQ(webViewsOn(later.view->view()), 0u);
    EXPECT_EQ(driver.text("titleLabel"), "Welcome to Orvelle");
    EXPECT_EQ(notices().size(), 1u);
}

TEST_F(FailingSiteWelcomeScreen, aNoticeWhosePageFailsIsStillRecordedAndNotRepeated) {
    EXPECT_TRUE(config->value<bool>(AppConfigKey::installSended));
    // Lets a minute pass before the second screen opens, so a delayed repeat would be counted as
    // well as one sent by that screen.
    driver.advance(60);
    showModule<WelcomeAssembly>();
    EXPECT_EQ(notices().size(), 1u);
}

TEST_F(WelcomeScreen, continueOpensTheBenefitsEachScreenWithItsTitleAndTexts) {
    // The next responder of a controller's root view is the controller itself, which is kept to
    // reach the navigation stack after the push.
    const auto welcome = driver.find("WelcomeViewController")->nextResponder();
    EXPECT_EQ(driver.text("subLabel"), "Turn a few selfies into a pack of AI avatars in dozens of styles.");
    EXPECT_EQ(driver.text("continueButton"), "Continue");

    driver.tap("continueButton");
    driver.waitFor("BenefitsViewController");
    EXPECT_EQ(driver.text("titleLabel"), "Everything in One App");
    EXPECT_EQ(driver.text("closeButton"), "Get Started");
    const auto stack = std::dynamic_pointer_cast<UIViewController>(welcome)->navigationController()->viewControllers();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0]->title(), "Welcome");
    EXPECT_EQ(stack[1]->title(), "Benefits");
    EXPECT_TRUE(stack[0]->navigationController()->isNavigationBarHidden());
}
