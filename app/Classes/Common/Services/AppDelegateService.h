#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Error.h"
#include "UIKit/UIApplication.h"

// A service that takes part in the application's lifecycle. AppDelegateManager passes each of these callbacks on to
// every service in its list; a service overrides only the ones it acts on and leaves the rest alone. A question
// (a callback with a Bool answer) that a service does not override answers none: the service does not implement it,
// which decides how the answers of the services combine.
class AppDelegateService {
public:
    using Answer = std::optional<bool>;

    virtual ~AppDelegateService() = default;

    virtual void applicationDidFinishLaunching(UIApplication&) {}
    virtual Answer willFinishLaunchingWithOptions(UIApplication&, const std::optional<UIApplicationLaunchOptions>&) {
        return std::nullopt;
    }
    virtual Answer didFinishLaunchingWithOptions(UIApplication&, const std::optional<UIApplicationLaunchOptions>&) {
        return std::nullopt;
    }
    virtual void applicationDidBecomeActive(UIApplication&) {}
    virtual void applicationWillResignActive(UIApplication&) {}
    virtual Answer openURL(UIApplication&, const URL&, const UIApplicationOpenURLOptions&) { return std::nullopt; }
    virtual void applicationDidReceiveMemoryWarning(UIApplication&) {}
    virtual void applicationWillTerminate(UIApplication&) {}
    virtual void applicationSignificantTimeChange(UIApplication&) {}
    virtual void willChangeStatusBarOrientation(UIApplication&, UIInterfaceOrientation, double) {}
    virtual void didChangeStatusBarOrientation(UIApplication&, UIInterfaceOrientation) {}
    virtual void didRegisterForRemoteNotificationsWithDeviceToken(UIApplication&, const std::vector<std::uint8_t>&) {}
    virtual void didFailToRegisterForRemoteNotificationsWithError(UIApplication&, const platform::Error&) {}
    virtual void applicationShouldRequestHealthAuthorization(UIApplication&) {}
    virtual void applicationDidEnterBackground(UIApplication&) {}
    virtual void applicationWillEnterForeground(UIApplication&) {}
    virtual void applicationProtectedDataWillBecomeUnavailable(UIApplication&) {}
    virtual void applicationProtectedDataDidBecomeAvailable(UIApplication&) {}
    virtual Answer shouldAllowExtensionPointIdentifier(UIApplication&, const std::string&) { return std::nullopt; }
    virtual Answer willContinueUserActivityWithType(UIApplication&, const std::string&) { return std::nullopt; }
    virtual void didFailToContinueUserActivityWithType(UIApplication&, const std::string&, const platform::Error&) {}
    virtual void didUpdateUserActivity(UIApplication&, const NSUserActivity&) {}
};
