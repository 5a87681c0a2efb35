#pragma once

#include <memory>

#include "Network/URLRequest.h"
#include "UIKit/UIView.h"

// A web view that loads pages and shows none of them: nothing is rendered, and the view draws nothing wherever it
// is placed. What the app needs of it is the load itself.
class WKWebView final : public UIView {
    NS_RUNTIME_NAME("WKWebView")
    using UIView::UIView;
    static std::shared_ptr<WKWebView> make(const CGRect& frame = {}) { return std::make_shared<WKWebView>(frame); }

    // Sends the request as it is (its method, headers, cache policy and timeout) through the shared URLSession and
    // lets the page go when it arrives; a failed load is dropped as quietly.
    void load(const URLRequest& request);
};
