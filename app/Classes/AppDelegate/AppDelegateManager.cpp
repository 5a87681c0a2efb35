/*
 * Spreads the platform's application callbacks over a list of services. Each override wraps its
 * arguments in a lambda and gives it to one of three helpers: forEachService where nothing is
 * returned, anyAnswersTrue for ordinary questions, anyAllows for the extension-point question.
 * Both answer helpers run on forEachService, which takes its list from _services, so the order of
 * the walk and the moment the list is read are settled in one place.
 */
#include "AppDelegate/AppDelegateManager.h"

const AppDelegateManager::Services& AppDelegateManager::_services() {
    // The optional tells "not read yet" from "read and empty", so an empty list is not read again
    // on the next callback. The virtual call waits for the first callback because a call from the
    // constructor would not reach a subclass's override. An override of services must not trigger
    // a callback itself: services_ is still unset at that point and the list would be read a
    // second time.
    if (!services_) services_ = services();
    return *services_;
}

// The helper templates are private and used only in this file, so their bodies can stay here
// instead of in the header.
template <class Call>
void AppDelegateManager::forEachService(const Call& call) {
    // Each entry is dereferenced as it stands, so the list must not hold a null pointer.
    for (const auto& service : _services()) call(*service);
}

template <class Ask>
bool AppDelegateManager::anyAnswersTrue(const Ask& ask) {
    bool answer = false;
    forEachService([&](AppDelegateService& service) {
        // An empty answer means that the service does not implement the question and counts as
        // false. The flag is only ever set, so a later false cannot undo an earlier true: true,
        // false gives true, while none, false gives false.
        if (ask(service).value_or(false)) answer = true;
    });
    return answer;
}

template <class Ask>
bool AppDelegateManager::anyAllows(const Ask& ask) {
    bool answer = false;
    forEachService([&](AppDelegateService& service) {
        // Here an empty answer counts as a yes. The answers false, none give true and false, false
        // give false; with no services the lambda never runs and the starting false is returned.
        if (ask(service).value_or(true)) answer = true;
    });
    return answer;
}

void AppDelegateManager::applicationDidFinishLaunching(UIApplication& application) {
    // Capturing by reference works because the walk finishes before this method returns. Work that
    // outlives the callback would need its own copies of the arguments.
    forEachService([&](AppDelegateService& service) { service.applicationDidFinishLaunching(application); });
}

bool AppDelegateManager::willFinishLaunchingWithOptions(
    UIApplication& application, const std::optional<UIApplicationLaunchOptions>& launchOptions) {
    // The lambda passes the service's optional answer on unchanged, since the helper is the place
    // where an empty one gets its meaning.
    return anyAnswersTrue([&](AppDelegateService& service) {
        return service.willFinishLaunchingWithOptions(application, launchOptions);
    });
}

bool AppDelegateManager::didFinishLaunchingWithOptions(
    UIApplication& application, const std::optional<UIApplicationLaunchOptions>& launchOptions) {
    return anyAnswersTrue([&](AppDelegateService& service) {
        return service.didFinishLaunchingWithOptions(application, launchOptions);
    });
}

void AppDelegateManager::applicationDidBecomeActive(UIApplication& application) {
    forEachService([&](AppDelegateService& service) { service.applicationDidBecomeActive(application); });
}

void AppDelegateManager::applicationWillResignActive(UIApplication& application) {
    forEachService([&](AppDelegateService& service) { service.applicationWillResignActive(application); });
}

bool AppDelegateManager::openURL(UIApplication& application, const URL& url,
                                 const UIApplicationOpenURLOptions& options) {
    return anyAnswersTrue([&](AppDelegateService& service) { return service.openURL(application, url, options); });
}

void AppDelegateManager::applicationDidReceiveMemoryWarning(UIApplication& application) {
    forEachService([&](AppDelegateService& service) { service.applicationDidReceiveMemoryWarning(application); });
}

void AppDelegateManager::applicationWillTerminate(UIApplication& application) {
    forEachService([&](AppDelegateService& service) { service.applicationWillTerminate(application); });
}

void AppDelegateManager::applicationSignificantTimeChange(UIApplication& application) {
    forEachService([&](AppDelegateService& service) { service.applicationSignificantTimeChange(application); });
}

void AppDelegateManager::willChangeStatusBarOrientation(UIApplication& application,
                                                        UIInterfaceOrientation orientation, double duration) {
    forEachService([&](AppDelegateService& service) {
        service.willChangeStatusBarOrientation(application, orientation, duration);
    });
}

void AppDelegateManager::didChangeStatusBarOrientation(UIApplication& application,
                                                       UIInterfaceOrientation oldOrientation) {
    forEachService(
        [&](AppDelegateService& service) { service.didChangeStatusBarOrientation(application, oldOrientation); });
}

void AppDelegateManager::didRegisterForRemoteNotificationsWithDeviceToken(
    UIApplication& application, const std::vector<std::uint8_t>& deviceToken) {
    forEachService([&](AppDelegateService& service) {
        service.didRegisterForRemoteNotificationsWithDeviceToken(application, deviceToken);
    });
}

void AppDelegateManager::didFailToRegisterForRemoteNotificationsWithError(UIApplication& application,
                                                                          const platform::Error& error) {
    forEachService([&](AppDelegateService& service) {
        service.didFailToRegisterForRemoteNotificationsWithError(application, error);
    });
}

void AppDelegateManager::applicationShouldRequestHealthAuthorization(UIApplication& application) {
    forEachService(
        [&](AppDelegateService& service) { service.applicationShouldRequestHealthAuthorization(application); });
}

void AppDelegateManager::applicationDidEnterBackground(UIApplication& application) {
    forEachService([&](AppDelegateService& service) { service.applicationDidEnterBackground(application); });
}

void AppDelegateManager::applicationWillEnterForeground(UIApplication& application) {
    forEachService([&](AppDelegateService& service) { service.applicationWillEnterForeground(application); });
}

void AppDelegateManager::applicationProtectedDataWillBecomeUnavailable(UIApplication& application) {
    forEachService(
        [&](AppDelegateService& service) { service.applicationProtectedDataWillBecomeUnavailable(application); });
}

void AppDelegateManager::applicationProtectedDataDidBecomeAvailable(UIApplication& application) {
    forEachService(
        [&](AppDelegateService& service) { service.applicationProtectedDataDidBecomeAvailable(application); });
}

bool AppDelegateManager::shouldAllowExtensionPointIdentifier(UIApplication& application,
                                                             const std::string& extensionPointIdentifier) {
    // The one question that goes to anyAllows. Under anyAnswersTrue, a list in which no service
    // implements it would refuse every extension point.
    return anyAllows([&](AppDelegateService& service) {
        return service.shouldAllowExtensionPointIdentifier(application, extensionPointIdentifier);
    });
}

bool AppDelegateManager::willContinueUserActivityWithType(UIApplication& application,
                                                          const std::string& userActivityType) {
    return anyAnswersTrue([&](AppDelegateService& service) {
        return service.willContinueUserActivityWithType(application, userActivityType);
    });
}

void AppDelegateManager::didFailToContinueUserActivityWithType(UIApplication& application,
                                                               const std::string& userActivityType,
                                                               const platform::Error& error) {
    forEachService([&](AppDelegateService& service) {
        service.didFailToContinueUserActivityWithType(application, userActivityType, error);
    });
}

void AppDelegateManager::didUpdateUserActivity(UIApplication& application, const NSUserActivity& userActivity) {
    forEachService([&](AppDelegateService& service) { service.didUpdateUserActivity(application, userActivity); });
}
