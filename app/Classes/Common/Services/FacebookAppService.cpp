/*
 * Forwards launch, activation and URL opening to the two SDKs. The ad network takes part at launch
 * only; the later callbacks go to the app-events SDK, whose answer to a URL is returned as this
 * service's own.
 */
#include "Common/Services/FacebookAppService.h"

#include "SDKs/Boardwalk.h"
#include "SDKs/Hivewall.h"

FacebookAppService::Answer FacebookAppService::didFinishLaunchingWithOptions(
    UIApplication& application, const std::optional<UIApplicationLaunchOptions>& launchOptions) {
    BWAdNetwork::initialize();
    BWAdSettings::setAdvertiserTrackingEnabled(true);
    auto& settings = HWSettings::shared();
    // These switches are set before the launch is handed over and the SDK initialized, so they are
    // already in place when it starts working.
    settings.setAutoLogAppEventsEnabled(true);
    settings.setAdvertiserIDCollectionEnabled(true);
    settings.setAdvertiserTrackingEnabled(true);
    HWApplicationDelegate::shared().didFinishLaunchingWithOptions(application, launchOptions);
    HWApplicationDelegate::initializeSDK();
    return true;
}

void FacebookAppService::applicationDidBecomeActive(UIApplication&) { HWAppEvents::shared().activateApp(); }

FacebookAppService::Answer FacebookAppService::openURL(UIApplication& application, const URL& url,
                                                       const UIApplicationOpenURLOptions& options) {
    // Stays empty when the option is missing or holds something other than a std::string.
    std::optional<std::string> sourceApplication;
    if (const auto source = options.find(UIApplicationOpenURLOptionsSourceApplicationKey); source != options.end()) {
        if (const auto* text = std::any_cast<std::string>(&source->second)) sourceApplication = *text;
    }
    // Handed on in whatever type it arrived; an empty std::any stands for a missing annotation.
    std::any annotation;
    if (const auto found = options.find(UIApplicationOpenURLOptionsAnnotationKey); found != options.end()) {
        annotation = found->second;
    }
    return HWApplicationDelegate::shared().open(application, url, sourceApplication, annotation);
}
