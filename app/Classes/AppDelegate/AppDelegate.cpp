/*
 * Creates the app's container on first need and gives that one instance to the three launch
 * services.
 */
#include "AppDelegate/AppDelegate.h"

#include "AppDelegate/AppContainer.h"
#include "Common/Services/AdjustAppService.h"
#include "Common/Services/ApplicationService.h"
#include "Common/Services/FacebookAppService.h"

const std::shared_ptr<DependencyContainer>& AppDelegate::container() {
    if (!container_) container_ = makeAppContainer();
    return container_;
}

AppDelegateManager::Services AppDelegate::services() {
    // The container is complete before the first service exists.
    container();
    // List order is call order, so the application service hears each callback before the other
    // two.
    return {std::make_shared<ApplicationService>(window, container_), std::make_shared<AdjustAppService>(container_),
            std::make_shared<FacebookAppService>(container_)};
}
