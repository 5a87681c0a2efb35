/*
 * Starts the SDKs in three steps, each handing the configuration and the launch options to the
 * next: launch, the tracking prompt, then the start itself. The steps are joined by callbacks that
 * outlive the calls that made them, so both values travel as owned copies. The service itself is
 * needed only until the prompt is requested; what follows is static.
 */
#include "Common/Services/AdjustAppService.h"

#include <iostream>

#include "AppTrackingTransparency/ATTrackingManager.h"
#include "Common/Services/SDKConfiguration.h"
#include "Dispatch/DispatchQueue.h"
#include "SDKs/Fernlink.h"
#include "SDKs/Pingwell.h"

AdjustAppService::Answer AdjustAppService::didFinishLaunchingWithOptions(
    UIApplication&, const std::optional<UIApplicationLaunchOptions>& launchOptions) {
    auto config = QMConfig::make(platform::Settings::shared().value(quillmarkAppTokenSetting), QMEnvironmentProduction);
    const auto self = sharedAs<AdjustAppService>();
    if (config) config->setDelegate(self);
    // The service is held weakly, so the one-second wait does not keep it alive; if it is gone by
    // then, neither the prompt nor the SDK start happens. The launch options are copied because
    // the parameter is only a reference.
    DispatchQueue::main().asyncAfter(
        DispatchTime::now() + 1, [self = std::weak_ptr(self), config = std::move(config), launchOptions] {
            if (self.expired()) return;
            requestTrackingPermission(config, launchOptions);
        });
    return true;
}

void AdjustAppService::requestTrackingPermission(std::shared_ptr<QMConfig> config,
                                                 std::optional<UIApplicationLaunchOptions> launchOptions) {
    // The answer may come on any queue; the SDKs start on the main one, whatever it is.
    ATTrackingManager::requestTrackingAuthorization(
        [config = std::move(config), launchOptions = std::move(launchOptions)](ATTrackingManager::AuthorizationStatus) {
            // Copies rather than moves, because captures are const inside the enclosing lambda.
            DispatchQueue::main().async([config, launchOptions] { startSDKs(config, launchOptions); });
        });
}

void AdjustAppService::startSDKs(const std::shared_ptr<QMConfig>& config,
                                 const std::optional<UIApplicationLaunchOptions>& launchOptions) {
    const auto& settings = platform::Settings::shared();
    Quillmark::appDidLaunch(config);
    FLIdentityLink::registerIdentity(FLTracker::shared().deviceId(), "User ID");
    FLTracker::shared().start(settings.value(fernlinkAppIdentifierSetting));
    Pingwell::initialize(launchOptions);
    Pingwell::setAppId(settings.value(pingwellAppIdSetting));
    // The answer is only logged; nothing else depends on it.
    Pingwell::promptForPushNotifications([](bool accepted) {
        std::cout << "User accepted notifications: " << (accepted ? "true" : "false") << std::endl;
    });
}
