#pragma once

#include <memory>

#include "Common/DI/DependencyContainer.h"
#include "Common/Services/AppDelegateService.h"

// The advertising SDK and the social network's app-events SDK: both set up at launch; the latter also hears each
// activation of the app and handles the URLs of its own scheme.
class FacebookAppService final : public NSObject, public AppDelegateService {
public:
    NS_RUNTIME_NAME("Orvelle.FacebookAppService")

    explicit FacebookAppService(std::shared_ptr<DependencyContainer> owner) : container(std::move(owner)) {}

    std::shared_ptr<DependencyContainer> container;

    Answer didFinishLaunchingWithOptions(UIApplication& application,
                                         const std::optional<UIApplicationLaunchOptions>& launchOptions) override;
    void applicationDidBecomeActive(UIApplication& application) override;
    Answer openURL(UIApplication& application, const URL& url, const UIApplicationOpenURLOptions& options) override;
};
