/*
 * Finds the first foreground-active scene and queues the review request for it.
 */
#include "Common/Utilities/ReviewRequest.h"

#include <algorithm>

#include "Dispatch/DispatchQueue.h"
#include "StoreKit/SKStoreReviewController.h"
#include "UIKit/UIApplication.h"

void requestReviewInActiveScene() {
    const auto scenes = UIApplication::shared().connectedScenes();
    const auto active = std::find_if(scenes.begin(), scenes.end(), [](const std::shared_ptr<UIScene>& scene) {
        return scene->activationState() == UISceneActivationState::foregroundActive;
    });
    if (active == scenes.end()) return;
    // If that scene is not a window scene, the request ends here and no other scene is tried.
    const auto windowScene = std::dynamic_pointer_cast<UIWindowScene>(*active);
    if (!windowScene) return;
    // The block owns the scene, which therefore lives until the request is made.
    DispatchQueue::main().async([windowScene] { SKStoreReviewController::requestReview(windowScene); });
}
