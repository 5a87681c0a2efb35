#pragma once

#include <memory>
#include <vector>

#include "UIKit/UIApplication.h"

// The store's in-app review request. Whether a review prompt appears is the system's decision; the headless platform
// never shows one and only records each request with the scene it was made in. Main thread only.
class SKStoreReviewController {
public:
    static void requestReview(const std::shared_ptr<UIWindowScene>& windowScene);

    // The scenes of the requests made so far, oldest first.
    static std::vector<std::shared_ptr<UIWindowScene>> requestedScenes();
};
