/*
 * Checks when a review request reaches the store controller and for which scene. The request is
 * only queued by the call, so the test drains the main run loop before it looks for a result.
 */
#include <gtest/gtest.h>

#include "Common/Utilities/ReviewRequest.h"
#include "Dispatch/MainRunLoop.h"
#include "StoreKit/SKStoreReviewController.h"
#include "UIKit/UIApplication.h"

TEST(ReviewRequest, isQueuedForTheForegroundActiveSceneAndSkippedWithoutOne) {
    const auto scene = UIApplication::shared().windowScene();
    // The list of requests is shared by the process, so the test compares with its size beforehand
    // instead of with zero.
    const auto before = SKStoreReviewController::requestedScenes().size();

    scene->setActivationState(UISceneActivationState::background);
    requestReviewInActiveScene();
    platform::MainRunLoop::drain();
    EXPECT_EQ(SKStoreReviewController::requestedScenes().size(), before);

    scene->setActivationState(UISceneActivationState::foregroundActive);
    requestReviewInActiveScene();
    EXPECT_EQ(SKStoreReviewController::requestedScenes().size(), before);  // not before the caller's work is done
    platform::MainRunLoop::drain();
    ASSERT_EQ(SKStoreReviewController::requestedScenes().size(), before + 1);
    EXPECT_EQ(SKStoreReviewController::requestedScenes().back(), scene);
    // The scene belongs to the shared application and outlives this test, so it is not left
    // foreground active.
    scene->setActivationState(UISceneActivationState::foregroundInactive);
}
