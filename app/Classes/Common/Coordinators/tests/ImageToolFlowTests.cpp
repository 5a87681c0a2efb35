#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Common/Coordinators/SearchAICoordinator.h"
#include "Common/Coordinators/WallpapersCoordinator.h"
#include "Harness/ScreenTest.h"
#include "UIKit/UINavigationController.h"

namespace {
// The Search AI and Wallpapers tab flows, built from the app's container.
class ImageToolFlow : public harness::ScreenTest {};
}  // namespace

TEST_F(ImageToolFlow, eachFlowStartsWithItsRootScreenAloneAndTheBarHidden) {
    const struct {
        std::function<std::shared_ptr<CoordinatorType>()> build;
        std::string root;
    } flows[] = {
        {[&] { return app.container()->resolve<SearchAICoordinatorAssembly>().build(); },
         "Orvelle.SearchAIViewController"},
        {[&] { return app.container()->resolve<WallpapersCoordinatorAssembly>().build(); },
         "Orvelle.WallpapersViewController"},
    };
    for (const auto& [build, root] : flows) {
        const auto coordinator = build();
        coordinator->start();
        const auto navigation = coordinator->router()->navigationController();
        ASSERT_EQ(navigation->viewControllers().size(), 1u) << root;
        EXPECT_EQ(navigation->viewControllers().front()->runtimeClassName(), root);
        EXPECT_TRUE(navigation->isNavigationBarHidden()) << root;
        EXPECT_EQ(coordinator->toPresent(), navigation) << root;
    }
}
