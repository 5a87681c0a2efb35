/*
 * Checks that a web view's load reaches the network unchanged and adds nothing to the view. One
 * test reads what a loopback server received; the other asks the shared session for its running
 * tasks, since cache policy and timeout are not part of what the server test reads. Both pump the
 * main run loop while they wait.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "Dispatch/MainRunLoop.h"
#include "LoopbackServer.h"
#include "Network/URLSession.h"
#include "WebKit/WKWebView.h"

namespace {

class WebViewTests : public ::testing::Test {
protected:
    std::shared_ptr<WKWebView> webView = WKWebView::make();

    // The requests of the shared session's data tasks that are still running.
    std::vector<URLRequest> runningRequests() {
        struct Listing {
            std::atomic<bool> done = false;
            std::vector<URLRequest> requests;
        };
        // Shared with the handler, which may still run after the wait below has given up and this
        // function has returned.
        const auto listing = std::make_shared<Listing>();
        URLSession::shared()->getTasksWithCompletionHandler(
            [listing](URLSession::TaskList dataTasks, URLSession::TaskList) {
                for (const auto& task : dataTasks) listing->requests.push_back(task->originalRequest());
                // Set last: the atomic store makes the filled list visible to the thread that
                // reads done as true.
                listing->done = true;
            });
        EXPECT_TRUE(platform::MainRunLoop::runUntil([&] { return listing->done.load(); }));
        // The list is read only once done is set; otherwise the handler might still be writing to
        // it.
        return listing->done ? listing->requests : std::vector<URLRequest>{};
    }
};

}  // namespace

TEST_F(WebViewTests, aLoadSendsOneGetForThePageAndShowsNothing) {
    LoopbackServer server;
    server.respondWith([](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html><body>Hello</body></html>", "text/html");
    });
    EXPECT_EQ(webView->frame(), CGRect());
    webView->load(URLRequest(server.url("/step/site"), URLRequest::CachePolicy::useProtocolCachePolicy, 60));
    ASSERT_TRUE(platform::MainRunLoop::runUntil([&] { return !server.received().empty(); }));
    const auto requests = server.received();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/step/site");
    EXPECT_TRUE(requests[0].body.empty());
    EXPECT_TRUE(webView->subviews().empty());
}

TEST_F(WebViewTests, theRequestGoesOutWithItsCachePolicyAndTimeout) {
    // The load has to be still running when the session is asked, or the list would come back
    // empty.
    const SilentListener silent;
    const auto page = silent.url("/step/site");
    webView->load(URLRequest(page, URLRequest::CachePolicy::useProtocolCachePolicy, 5));

    const auto running = runningRequests();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0].url, page);
    EXPECT_EQ(running[0].httpMethod, HTTPMethod::get);
    EXPECT_EQ(running[0].cachePolicy, URLRequest::CachePolicy::useProtocolCachePolicy);
    EXPECT_EQ(running[0].timeoutInterval, 5);
}
