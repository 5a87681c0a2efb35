/*
 * Appends the scene of each review request to one process-wide list and hands out copies of it.
 */
#include "StoreKit/SKStoreReviewController.h"

#include "UIKit/MainThread.h"

namespace {
// No lock guards this list; both methods check for the main thread before touching it.
std::vector<std::shared_ptr<UIWindowScene>>& requests() {
    static std::vector<std::shared_ptr<UIWindowScene>> scenes;
    return scenes;
}
}  // namespace

void SKStoreReviewController::requestReview(const std::shared_ptr<UIWindowScene>& windowScene) {
    platform::detail::requireMainThread("SKStoreReviewController::requestReview");
    requests().push_back(windowScene);
}

std::vector<std::shared_ptr<UIWindowScene>> SKStoreReviewController::requestedScenes() {
    platform::detail::requireMainThread("SKStoreReviewController::requestedScenes");
    return requests();
}
