#pragma once

#include <memory>

#include "Common/Coordinators/AppCoordinator.h"
#include "Common/DI/DependencyContainer.h"
#include "Common/Services/AppDelegateService.h"
#include "UIKit/UIWindow.h"

// Sets the app up at launch: the flags' defaults, the window over the app coordinator's stack, the coordinator's
// start and the keyboard manager.
class ApplicationService final : public NSObject, public AppDelegateService {
public:
    NS_RUNTIME_NAME("Orvelle.ApplicationService")

    ApplicationService(std::shared_ptr<UIWindow> delegateWindow, std::shared_ptr<DependencyContainer> owner)
        : window(std::move(delegateWindow)), container(std::move(owner)) {}

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<DependencyContainer> container;

    // Built by its assembly on first use; the same one afterwards.
    const std::shared_ptr<AppCoordinatorType>& appCoordinator();

    Answer didFinishLaunchingWithOptions(UIApplication& application,
                                         const std::optional<UIApplicationLaunchOptions>& launchOptions) override;

private:
    std::shared_ptr<AppCoordinatorType> appCoordinator_;
};
