/*
 * Builds the tab flows, keeps them as children and hands their controllers to one presenter, from
 * which the tab screen is then made. start has to finish before toPresent is called.
 */
#include "Common/Coordinators/TabBarCoordinator.h"

#include "Common/Coordinators/CoordinatorAssemblyBuild.h"
#include "Common/Coordinators/EnhanceCoordinator.h"
#include "Common/Coordinators/SearchAICoordinator.h"
#include "Common/Coordinators/WallpapersCoordinator.h"
#include "Core/FatalError.h"

void TabBarCoordinator::start() {
    // In tab order; each flow takes its place as it joins the app.
    const std::vector<std::shared_ptr<CoordinatorType>> flows = {
        container()->resolve<SearchAICoordinatorAssembly>().build(),
        container()->resolve<WallpapersCoordinatorAssembly>().build(),
        container()->resolve<EnhanceCoordinatorAssembly>().build(),
    };
    std::vector<TabBarItem> items;
    for (const auto& flow : flows) {
        // The list of flows is local to this call, so the child list is what keeps a flow alive
        // after start returns.
        addDependency(flow);
        flow->start();
        items.push_back({.title = "", .viewController = flow->toPresent(), .image = nullptr, .selectedImage = nullptr});
    }
    // Set last, once every flow has started: a null presenter therefore means the tabs are not
    // ready, which is what toPresent tests.
    tabBarPresenter = std::make_shared<TabBarPresenter>(std::move(items));
}

std::shared_ptr<UIViewController> TabBarCoordinator::toPresent() const {
    if (!tabBarPresenter) fatalError("The tab screen was asked for before its flows were built");
    return tabBarPresenter->toPresent();
}

std::shared_ptr<TabBarCoordinatorType> TabBarCoordinatorAssembly::build() const {
    return buildFlowCoordinator<TabBarCoordinator>(container);
}
