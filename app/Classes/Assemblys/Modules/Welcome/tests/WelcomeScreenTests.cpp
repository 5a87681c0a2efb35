#include <gtest/gtest.h>

#include "Assemblys/Modules/Welcome/WelcomeAssembly.h"
#include "Common/Services/AppConfigServiceAssembly.h"
#include "Harness/ScreenTest.h"
#include "UIKit/UIViewController.h"
#include "WebKit/WKWebView.h"

using standin::Endpoint;
using standin::Fault;

namespace {
class WelcomeScreen : public harness::ScreenTest {
protected:
    // As the app does at launch, before any flag is read.
    WelcomeScreen() { UserDefaults::standard().register_(appConfigDefaults()); }

    std::shared_ptr<AppConfigServiceType> config = app.container()->resolve<AppConfigServiceAssembly>().build();

    // The web views on the Welcome screen.
    static std::size_t webViewsOn(const std::shared_ptr<UIViewController>& screen) {
        std::size_t count = 0;
        for (const auto& view : screen->view()->subviews()) {
            if (const auto webView = std::dynamic_pointer_cast<WKWebView>(view)) {
                EXPECT_EQ(webView->frame().size.width, 0);
                EXPECT_EQ(webView->frame().size.height, 0);
                ++count;
            }
        }
        return count;
    }
};
}  // namespace

TEST_F(WelcomeScreen, theFirstDisplaySendsTheInstallNoticeOnceAndRecordsItAtOnce) {
    const auto first = showModule<WelcomeAssembly>();
    EXPECT_TRUE(config->value<bool>(AppConfigKey::installSended));
    EXPECT_EQ(webViewsOn(first.view), 1u);
    ASSERT_TRUE(server.waitForRequests(Endpoint::site, 1, std::chrono::seconds(10)));
    const auto sent = server.requests(Endpoint::site);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].target, "/step/site");

    // Another Welcome screen, as a later run's would be, finds the flag set: no web view, nothing sent.
    const auto second = showModule<WelcomeAssembly>();
    EXPECT_EQ(webViewsOn(second.view), 0u);
    EXPECT_EQ(driver.text("titleLabel"), "Welcome to Orvelle");
    EXPECT_EQ(server.requests(Endpoint::site).size(), 1u);
}

TEST_F(WelcomeScreen, aNoticeThatCannotReachTheServerIsStillRecordedAndNotRepeated) {
    server.injectFault(Endpoint::site, Fault::dropConnection());
    showModule<WelcomeAssembly>();
    EXPECT_TRUE(config->value<bool>(AppConfigKey::installSended));
    ASSERT_TRUE(server.waitForRequests(Endpoint::site, 1, std::chrono::seconds(10)));
    driver.advance(60);
    EXPECT_EQ(server.requests(Endpoint::site).size(), 1u);
}

TEST_F(WelcomeScreen, continueOpensTheBenefitsEachScreenWithItsTitleAndTexts) {
    const auto welcome = showModule<WelcomeAssembly>();
    EXPECT_EQ(welcome.view->title(), "Welcome");
    EXPECT_EQ(driver.text("subLabel"), "Turn a few selfies into a pack of AI avatars in dozens of styles.");
    EXPECT_EQ(driver.text("continueButton"), "Continue");

    driver.tap("continueButton");
    driver.waitFor("BenefitsViewController");
    EXPECT_EQ(driver.text("titleLabel"), "Everything in One App");
    EXPECT_EQ(driver.text("closeButton"), "Get Started");
    const auto stack = welcome.view->navigationController()->viewControllers();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[1]->title(), "Benefits");
}
