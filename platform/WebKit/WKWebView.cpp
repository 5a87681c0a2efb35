/*
 * Starts the request on the shared session and ignores its result.
 */
#include "WebKit/WKWebView.h"

#include "Network/URLSession.h"

void WKWebView::load(const URLRequest& request) {
    URLSession::shared()->dataTask(request, [](TransportResult) {})->resume();
}
