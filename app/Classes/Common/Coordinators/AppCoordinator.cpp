/*
 * Takes the app from the launch screen to its first real screen. startWith loads data in the
 * background and then routes, while start routes straight away. Routing reads a stored flag and
 * either presents an onboarding flow or puts the tab screen at the root. A finished onboarding
 * comes back through its completion, which also leads to the tab screen. Child coordinators are
 * listed as dependencies for as long as their flow has to live.
 */
#include "Common/Coordinators/AppCoordinator.h"

#include "Common/Coordinators/CoordinatorAssemblyBuild.h"
#include "Common/Coordinators/OnboardingFlows.h"
#include "Common/Coordinators/TabBarCoordinator.h"
#include "Common/Network/MapResponse.h"
#include "Common/Network/Providers.h"
#include "Common/Services/AppConfigServiceAssembly.h"
#include "Common/Services/UploadServiceAssembly.h"
#include "Promises/Promise.h"

namespace {
// The start-up information request, its timeout, and the preloads with theirs, in seconds.
constexpr TimeInterval infoTimeout = 10;
constexpr TimeInterval ordersTimeout = 8;
constexpr TimeInterval listTimeout = 10;

using ListLoader = void (UploadServiceType::*)();

// Runs one of the shared service's loaders as a promise on a background queue, and waits for it or its timeout.
void preload(DependencyContainer& container, ListLoader loader, TimeInterval timeout) {
    const auto service = container.resolve<UploadServiceAssembly>().build();
    // The promise holds the service itself, so a loader still running after its timeout keeps the
    // object it works on.
    Promise<void>([service, loader](const Promise<void>::Resolve& resolve, const Promise<void>::Reject&) {
        ((*service).*loader)();
        resolve();
    })
        .timeout(timeout)
        .await();
}
}  // namespace

void AppCoordinator::start() { routeAtStart(); }

void AppCoordinator::startWith(std::optional<StartOption>) {
    // Weak, so the load does not keep the coordinator alive; the container is captured strongly
    // because the load needs it either way.
    const std::weak_ptr<AppCoordinator> weakSelf = sharedSelf();
    const Promise<void> loading([weakSelf, container = container()](const Promise<void>::Resolve& resolve,
                                                                    const Promise<void>::Reject&) {
        loadStartData(*container, weakSelf);
        resolve();
    });
    const auto route = [weakSelf] {
        if (const auto self = weakSelf.lock()) self->routeAtStart();
    };
    // Both handlers hang on the same promise, which settles once, so the route runs once, after
    // success or failure.
    loading.then(route);
    loading.catch_([route](const platform::Error&) { route(); });
}

// The waits add up: 10 s for the information, 8 s for the orders and three lists of 10 s make at
// most 48 s before routing.
void AppCoordinator::loadStartData(DependencyContainer& container, const std::weak_ptr<AppCoordinator>& coordinator) {
    const auto info =
        Promise<std::shared_ptr<InfoResponse>>(performRequest<InfoResponse>(trackingProvider(), TrackingAPI::info()))
            .timeout(infoTimeout)
            .await();
    // Stored before the preloads, so a preload that fails still leaves the server's choice in
    // place. If the request itself fails, onboard stays on_basic.
    if (const auto self = coordinator.lock()) self->onboard = info->boardInstructor();
    preload(container, &UploadServiceType::buildOrdersPack, ordersTimeout);
    preload(container, &UploadServiceType::buildUploadItems, listTimeout);
    preload(container, &UploadServiceType::buildWallpaperOrders, listTimeout);
    preload(container, &UploadServiceType::buildEnhanceOrders, listTimeout);
}

void AppCoordinator::routeAtStart() {
    switch (startState()) {
        case StartState::tabBar: showTabBar(); break;
        case StartState::onboarding: showOnboarding(); break;
    }
}

AppCoordinator::StartState AppCoordinator::startState() {
    const auto config = container()->resolve<AppConfigServiceAssembly>().build();
    const auto wasShown = config->value<bool>(AppConfigKey::onboardingWasShown);
    // Written after the read, so this call still sees the old value. The flag therefore records
    // that onboarding was chosen, not that it was completed.
    config->setValue(true, AppConfigKey::onboardingWasShown);
    return wasShown ? StartState::tabBar : StartState::onboarding;
}

void AppCoordinator::showTabBar() {
    const auto tabBar = container()->resolve<TabBarCoordinatorAssembly>().build();
    // The list of children holds the coordinator strongly; without it the tab flow would have no
    // owner here once this method returns.
    addDependency(tabBar);
    tabBar->start();
    router()->navigationController()->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::dark);
    router()->setRootModule(*tabBar, true);
}

void AppCoordinator::showOnboarding() {
    const auto flow = buildOnboardingCoordinator(*container(), onboard);
    // The flow stores this closure, so capturing the flow strongly would make it own itself.
    flow->setCompletion([weakSelf = std::weak_ptr(sharedSelf()), weakFlow = std::weak_ptr(flow)] {
        if (const auto self = weakSelf.lock()) self->onboardingFinished(weakFlow.lock());
    });
    addDependency(flow);
    flow->start();
    router()->present(*flow, UIModalPresentationStyle::fullScreen);
}

void AppCoordinator::onboardingFinished(const std::shared_ptr<CoordinatorType>& flow) {
    // The caller's locked pointer keeps the flow alive through this call, although its own
    // completion is still running. A null flow is ignored.
    removeDependency(flow);
    router()->navigationController()->dismiss(true);
    container()->resolve<AppConfigServiceAssembly>().build()->setValue(true, AppConfigKey::onboardingWasShown);
    showTabBar();
}

std::shared_ptr<AppCoordinatorType> AppCoordinatorAssembly::build() const {
    // No style is set here; showTabBar later makes the stack dark.
    return buildFlowCoordinator<AppCoordinator>(
        container, launchScreenController(), {.hidesNavigationBarView = true, .interfaceStyle = std::nullopt});
}
