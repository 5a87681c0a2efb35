#pragma once

#include <memory>

#include "AppDelegate/AppDelegateManager.h"
#include "Common/DI/DependencyContainer.h"
#include "UIKit/UIWindow.h"

// The application delegate the process entry names. It owns the app's one container and lists the app's services;
// all launch behaviour lives in the services.
class AppDelegate final : public AppDelegateManager {
public:
    NS_RUNTIME_NAME("Orvelle.AppDelegate")

    // The platform's delegate window. The app never sets it: the visible window belongs to the application service.
    std::shared_ptr<UIWindow> window;

    // Built on first use, with every registration.
    const std::shared_ptr<DependencyContainer>& container();

    Services services() override;

private:
    std::shared_ptr<DependencyContainer> container_;
};
