/*
 * Checks that two requests are recorded oldest first, compared by scene identity, and open no
 * window; the exact match needs a list that starts empty.
 */
#include <gtest/gtest.h>

#include "StoreKit/SKStoreReviewController.h"

TEST(SKStoreReviewController, recordsEachRequestWithItsSceneAndShowsNothing) {
    const auto scene = UIApplication::shared().windowScene();
    const auto other = std::make_shared<UIWindowScene>();
    SKStoreReviewController::requestReview(scene);
    SKStoreReviewController::requestReview(other);
    EXPECT_EQ(SKStoreReviewController::requestedScenes(), (std::vector<std::shared_ptr<UIWindowScene>>{scene, other}));
    EXPECT_TRUE(UIApplication::shared().windows().empty());
}
