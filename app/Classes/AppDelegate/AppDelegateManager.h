#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Common/Services/AppDelegateService.h"
#include "UIKit/UIApplication.h"

// The application delegate as a fan-out: each callback below goes to every service of the list that implements it,
// once, in list order, and the walk never stops early. The list is read once, on the first callback, and kept for
// the life of the process. No other callback of the platform is implemented, so none other reaches a service.
//
// Answers: a question goes to every implementing service and is answered true when at least one answered true
// (false when none implements it); the extension-point question is answered true when at least one service answers
// true or does not implement it, so it is false only when every service implements it and denies (and for an empty
// list).
class AppDelegateManager : public UIResponder, public UIApplicationDelegate {
public:
    NS_RUNTIME_NAME("Orvelle.AppDelegateManager")

    using Services = std::vector<std::shared_ptr<AppDelegateService>>;

    // The services, in the order they hear the callbacks; empty here.
    virtual Services services() { return {}; }

    void applicationDidFinishLaunching(UIApplication& application) override;
    bool willFinishLaunchingWithOptions(UIApplication& application,
                                        const std::optional<UIApplicationLaunchOptions>& launchOptions) override;
    bool didFinishLaunchingWithOptions(UIApplication& application,
                                       const std::optional<UIApplicationLaunchOptions>& launchOptions) override;
    void applicationDidBecomeActive(UIApplication& application) override;
    void applicationWillResignActive(UIApplication& application) override;
    bool openURL(UIApplication& application, const URL& url, const UIApplicationOpenURLOptions& options) override;
    void applicationDidReceiveMemoryWarning(UIApplication& application) override;
    void applicationWillTerminate(UIApplication& application) override;
    void applicationSignificantTimeChange(UIApplication& application) override;
    void willChangeStatusBarOrientation(UIApplication& application, UIInterfaceOrientation orientation,
                                        double duration) override;
    void didChangeStatusBarOrientation(UIApplication& application, UIInterfaceOrientation oldOrientation) override;
    void didRegisterForRemoteNotificationsWithDeviceToken(UIApplication& application,
                                                          const std::vector<std::uint8_t>& deviceToken) override;
    void didFailToRegisterForRemoteNotificationsWithError(UIApplication& application,
                                                          const platform::Error& error) override;
    void applicationShouldRequestHealthAuthorization(UIApplication& application) override;
    void applicationDidEnterBackground(UIApplication& application) override;
    void applicationWillEnterForeground(UIApplication& application) override;
    void applicationProtectedDataWillBecomeUnavailable(UIApplication& application) override;
    void applicationProtectedDataDidBecomeAvailable(UIApplication& application) override;
    bool shouldAllowExtensionPointIdentifier(UIApplication& application,
                                             const std::string& extensionPointIdentifier) override;
    bool willContinueUserActivityWithType(UIApplication& application, const std::string& userActivityType) override;
    void didFailToContinueUserActivityWithType(UIApplication& application, const std::string& userActivityType,
                                               const platform::Error& error) override;
    void didUpdateUserActivity(UIApplication& application, const NSUserActivity& userActivity) override;

private:
    // The list the callbacks walk: `services` read on first use.
    const Services& _services();

    template <class Call>
    void forEachService(const Call& call);
    // True when at least one service answered true.
    template <class Ask>
    bool anyAnswersTrue(const Ask& ask);
    // True when at least one service answered true or does not implement the question.
    template <class Ask>
    bool anyAllows(const Ask& ask);

    std::optional<Services> services_;
};
