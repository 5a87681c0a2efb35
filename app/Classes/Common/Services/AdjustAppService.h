#pragma once

#include <memory>

#include "Common/DI/DependencyContainer.h"
#include "Common/Services/AppDelegateService.h"
#include "SDKs/Quillmark.h"

// The attribution and push-notification SDKs: the first attribution SDK is configured at launch; one second later
// the user is asked for tracking permission, and once they have answered, whatever the answer, both attribution SDKs
// and the push-notification SDK start, the last with its own permission prompt.
class AdjustAppService final : public NSObject, public AppDelegateService, public QuillmarkDelegate {
public:
    NS_RUNTIME_NAME("Orvelle.AdjustAppService")

    explicit AdjustAppService(std::shared_ptr<DependencyContainer> owner) : container(std::move(owner)) {}

    std::shared_ptr<DependencyContainer> container;

    Answer didFinishLaunchingWithOptions(UIApplication& application,
                                         const std::optional<UIApplicationLaunchOptions>& launchOptions) override;

private:
    static void requestTrackingPermission(std::shared_ptr<QMConfig> config,
                                          std::optional<UIApplicationLaunchOptions> launchOptions);
    static void startSDKs(const std::shared_ptr<QMConfig>& config,
                          const std::optional<UIApplicationLaunchOptions>& launchOptions);
};
