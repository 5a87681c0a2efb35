#include "AppDelegate/AppDelegate.h"

#include "AppDelegate/AppContainer.h"

const std::shared_ptr<DependencyContainer>& AppDelegate::container() {
    if (!container_) container_ = makeAppContainer();
    return container_;
}

AppDelegateManager::Services AppDelegate::services() {
    // The container is complete before the first service exists.
    container();
    // In this order, each as it lands: ApplicationService(window, container), AdjustAppService(container),
    // FacebookAppService(container).
    return {};
}
