/*
 * Declares the callbacks an application delegate can override, with the option maps, keys and
 * activity data they carry. Each callback has a body, so a delegate overrides just what it needs.
 * UIApplication holds the delegate and calls its launch, activation and termination callbacks,
 * passing itself as the first argument.
 */
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Core/Error.h"
#include "Foundation/URL.h"

class UIApplication;

using UIApplicationLaunchOptions = std::map<std::string, std::any>;
using UIApplicationOpenURLOptions = std::map<std::string, std::any>;

// Option values are std::any, so a reader must cast to exactly the type that was stored under the
// key.
inline const std::string UIApplicationLaunchOptionsRemoteNotificationKey = "UIApplicationLaunchOptionsRemoteNotificationKey";
inline const std::string UIApplicationOpenURLOptionsSourceApplicationKey = "UIApplicationOpenURLOptionsSourceApplicationKey";
inline const std::string UIApplicationOpenURLOptionsAnnotationKey = "UIApplicationOpenURLOptionsAnnotationKey";

// The values are written out because they do not follow the listed order: landscapeLeft is 4 and
// landscapeRight is 3.
enum class UIInterfaceOrientation { unknown = 0, portrait = 1, portraitUpsideDown = 2, landscapeLeft = 4,
                                    landscapeRight = 3 };

inline const std::string NSUserActivityTypeBrowsingWeb = "NSUserActivityTypeBrowsingWeb";

struct NSUserActivity {
    std::string activityType;
    // Empty when the activity carries no web page, so test it before use.
    std::optional<URL> webpageURL;
};

// The application's delegate: the callbacks the platform delivers, each with the platform's default answer for a
// delegate that does not implement it.
class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;

    // UIApplication::launch calls the two WithOptions callbacks below and not this one.
    virtual void applicationDidFinishLaunching(UIApplication&) {}
    // Launch calls this first and ands its answer with that of didFinishLaunchingWithOptions. One
    // false makes launch return false but does not stop the second call.
    virtual bool willFinishLaunchingWithOptions(UIApplication&, const std::optional<UIApplicationLaunchOptions>&) {
        return true;
    }
    virtual bool didFinishLaunchingWithOptions(UIApplication&, const std::optional<UIApplicationLaunchOptions>&) {
        return true;
    }
    // Runs once the scene is already foregroundActive.
    virtual void applicationDidBecomeActive(UIApplication&) {}
    virtual void applicationWillResignActive(UIApplication&) {}
    // The default false reports the URL as not handled. UIApplication::openURL does not ask this;
    // it records the URL and returns true.
    virtual bool openURL(UIApplication&, const URL&, const UIApplicationOpenURLOptions&) { return false; }
    virtual void applicationDidReceiveMemoryWarning(UIApplication&) {}
    // The last callback of terminate, after applicationDidEnterBackground.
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
    virtual bool shouldAllowExtensionPointIdentifier(UIApplication&, const std::string&) { return true; }
    virtual bool willContinueUserActivityWithType(UIApplication&, const std::string&) { return false; }
    virtual void didFailToContinueUserActivityWithType(UIApplication&, const std::string&, const platform::Error&) {}
    virtual void didUpdateUserActivity(UIApplication&, const NSUserActivity&) {}
};
