#include <gtest/gtest.h>

#include <atomic>

#include "Dispatch/MainRunLoop.h"
#include "Network/URLSession.h"
#include "WebKit/WKWebView.h"
#include "standin/MakerStandin.h"

namespace {

class WebViewTests : public ::testing::Test {
protected:
    standin::MakerStandin server;
    std::shared_ptr<WKWebView> webView = WKWebView::make();

    void SetUp() override { server.start(); }

    URL sitePage() const { return *URL::fromString(server.serverRoot() + "step/site"); }

    // The requests of the shared session's data tasks that are still running.
    std::vector<URLRequest> runningRequests() {
        struct Listing {
            std::atomic<bool> done = false;
            std::vector<URLRequest> requests;
        };
        const auto listing = std::make_shared<Listing>();
        URLSession::shared()->getTasksWithCompletionHandler(
            [listing](URLSession::TaskList dataTasks, URLSession::TaskList) {
                for (const auto& task : dataTasks) listing->requests.push_back(task->originalRequest());
                listing->done = true;
            });
        EXPECT_TRUE(platform::MainRunLoop::runUntil([&] { return listing->done.load(); }));
        return listing->done ? listing->requests : std::vector<URLRequest>{};
    }
};

}  // namespace

TEST_F(WebViewTests, aLoadSendsOneGetForThePageAndShowsNothing) {
    EXPECT_EQ(webView->frame(), CGRect());
    webView->load(URLRequest(sitePage(), URLRequest::CachePolicy::useProtocolCachePolicy, 60));
    ASSERT_TRUE(server.waitForRequests(standin::Endpoint::site, 1, std::chrono::seconds(5)));
    const auto requests = server.requests(standin::Endpoint::site);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/step/site");
    EXPECT_TRUE(requests[0].body.empty());
    EXPECT_TRUE(webView->subviews().empty());
}

TEST_F(WebViewTests, theRequestGoesOutWithItsCachePolicyAndTimeout) {
    server.injectFault(standin::Endpoint::site, standin::Fault::noAnswer());
    webView->load(URLRequest(sitePage(), URLRequest::CachePolicy::useProtocolCachePolicy, 5));
    ASSERT_TRUE(server.waitForRequests(standin::Endpoint::site, 1, std::chrono::seconds(5)));

    const auto running = runningRequests();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0].url, sitePage());
    EXPECT_EQ(running[0].httpMethod, HTTPMethod::get);
    EXPECT_EQ(running[0].cachePolicy, URLRequest::CachePolicy::useProtocolCachePolicy);
    EXPECT_EQ(running[0].timeoutInterval, 5);
}
