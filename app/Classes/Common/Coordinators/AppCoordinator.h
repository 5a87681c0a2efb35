#pragma once

#include <memory>
#include <optional>

#include "Common/Coordinators/BaseCoordinator.h"
#include "Common/DI/Assembly.h"
#include "Common/Network/InfoResponse.h"

class AppCoordinatorType : public virtual CoordinatorType {};

// The root of the coordinator tree and the owner of the window's navigation stack. While the launch screen shows, it
// loads the start-up information and the shared lists in the background; then, on the main queue, it presents the
// onboarding flow the server names on the first run, or shows the tab screen.
class AppCoordinator final : public BaseCoordinator, public AppCoordinatorType {
public:
    using BaseCoordinator::BaseCoordinator;

    // Routes at once, without loading.
    void start() override;
    // Loads, then routes, whether or not the loads succeeded. The option changes nothing.
    void startWith(std::optional<StartOption> option) override;

    // The end of an onboarding flow: the flow goes, the tab screen comes.
    void onboardingFinished(const std::shared_ptr<CoordinatorType>& flow);

private:
    enum class StartState { tabBar = 0, onboarding = 2 };

    // The start-up load, on a background thread: each step waits for the previous one, and the first that fails or
    // runs out of time ends it.
    static void loadStartData(DependencyContainer& container, const std::weak_ptr<AppCoordinator>& coordinator);
    void routeAtStart();
    // The onboarding on the first routing of the first run only: the flag is set as it is read.
    StartState startState();
    void showTabBar();
    void showOnboarding();

    std::shared_ptr<AppCoordinator> sharedSelf() { return std::static_pointer_cast<AppCoordinator>(shared_from_this()); }

    // Written by the start-up load, read by the routing that follows it.
    BoardInstructor onboard = BoardInstructor::on_basic;
};

class AppCoordinatorAssembly : public Assembly {
public:
    using Assembly::Assembly;

    // The app's navigation stack over the launch screen, the bar view hidden.
    std::shared_ptr<AppCoordinatorType> build() const;
};
