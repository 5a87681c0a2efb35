#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "Core/Settings.h"
#include "Foundation/URL.h"
#include "UIKit/UIApplication.h"

// Hivewall, the social network's app-events SDK, as a stand-in: it keeps what it was told and sends nothing.
//
namespace platform {

// The app's Hivewall id comes from the setting "hivewall-app-id" (where the platform would read the app's info
// file). The SDK handles the URLs of its own scheme, "hw" followed by that id (the way the network's app hands the
// user back to this app); every other URL is left to the app.
inline constexpr Setting hivewallAppIDSetting{"hivewall-app-id", "248163264128256"};

struct HivewallOpenedURL {
    URL url;
    std::optional<std::string> sourceApplication;
    bool hadAnnotation;
    bool handled;  // what the SDK answered
};

struct HivewallRecord {
    bool autoLogAppEventsEnabled = false;
    bool advertiserIDCollectionEnabled = false;
    bool advertiserTrackingEnabled = false;
    int launches = 0;  // launch calls passed to the application delegate
    std::optional<std::vector<std::string>> launchOptionKeys;  // of the last launch call; none without options
    int initializations = 0;
    std::vector<HivewallOpenedURL> openedURLs;
    int activations = 0;  // app activations told to the event logger
};

}  // namespace platform

// The SDK's switches.
class HWSettings {
public:
    static HWSettings& shared();

    std::string appID() const;
    bool isAutoLogAppEventsEnabled() const;
    void setAutoLogAppEventsEnabled(bool enabled);
    bool isAdvertiserIDCollectionEnabled() const;
    void setAdvertiserIDCollectionEnabled(bool enabled);
    bool isAdvertiserTrackingEnabled() const;
    void setAdvertiserTrackingEnabled(bool enabled);

private:
    HWSettings() = default;
};

// Hears the app's launch and the URLs it is asked to open.
class HWApplicationDelegate {
public:
    static HWApplicationDelegate& shared();
    // The class's initialise message.
    static void initializeSDK();

    // Answers true.
    bool didFinishLaunchingWithOptions(UIApplication& application,
                                       const std::optional<UIApplicationLaunchOptions>& launchOptions);
    // True when the URL's scheme is the SDK's own (see above), else false.
    bool open(UIApplication& application, const URL& url, const std::optional<std::string>& sourceApplication,
              const std::any& annotation);

private:
    HWApplicationDelegate() = default;
};

// Logs app events.
class HWAppEvents {
public:
    static HWAppEvents& shared();
    void activateApp();

    static platform::HivewallRecord recorded();

private:
    HWAppEvents() = default;
};
