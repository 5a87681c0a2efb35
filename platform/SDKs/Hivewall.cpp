/*
 * Turns each call on the Hivewall classes into a change of one shared HivewallRecord. The three
 * singletons hold no state of their own, so whatever is set through one of them shows up in the
 * same snapshot. Writers go through update, which changes the record under its lock and then adds
 * the operation's name to the sequence common to the SDKs; readers get a copy. The app id alone
 * comes from the settings, and open reads it afresh on each call.
 */
#include "SDKs/Hivewall.h"

#include <algorithm>
#include <cctype>

#include "SDKs/LaunchOptionKeys.h"
#include "SDKs/Recorder.h"

using platform::HivewallRecord;
using platform::detail::recorderOf;

namespace {

// The four-iterator std::equal also compares lengths, so a mere prefix does not match: "hw24"
// against "hw248" is false.
bool equalIgnoringCase(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        // std::tolower is undefined for negative values other than EOF, which a plain char outside
        // ASCII can be; hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

HWSettings& HWSettings::shared() {
    static HWSettings settings;
    return settings;
}

std::string HWSettings::appID() const { return platform::Settings::shared().value(platform::hivewallAppIDSetting); }

bool HWSettings::isAutoLogAppEventsEnabled() const {
    return recorderOf<HivewallRecord>().snapshot().autoLogAppEventsEnabled;
}

void HWSettings::setAutoLogAppEventsEnabled(bool enabled) {
    recorderOf<HivewallRecord>().update("HWSettings::setAutoLogAppEventsEnabled",
                                        [&](HivewallRecord& record) { record.autoLogAppEventsEnabled = enabled; });
}

bool HWSettings::isAdvertiserIDCollectionEnabled() const {
    return recorderOf<HivewallRecord>().snapshot().advertiserIDCollectionEnabled;
}

void HWSettings::setAdvertiserIDCollectionEnabled(bool enabled) {
    recorderOf<HivewallRecord>().update("HWSettings::setAdvertiserIDCollectionEnabled", [&](HivewallRecord& record) {
        record.advertiserIDCollectionEnabled = enabled;
    });
}

bool HWSettings::isAdvertiserTrackingEnabled() const {
    return recorderOf<HivewallRecord>().snapshot().advertiserTrackingEnabled;
}

void HWSettings::setAdvertiserTrackingEnabled(bool enabled) {
    recorderOf<HivewallRecord>().update("HWSettings::setAdvertiserTrackingEnabled",
                                        [&](HivewallRecord& record) { record.advertiserTrackingEnabled = enabled; });
}

HWApplicationDelegate& HWApplicationDelegate::shared() {
    static HWApplicationDelegate delegate;
    return delegate;
}

void HWApplicationDelegate::initializeSDK() {
    recorderOf<HivewallRecord>().update("HWApplicationDelegate::initializeSDK",
                                        [](HivewallRecord& record) { ++record.initializations; });
}

bool HWApplicationDelegate::didFinishLaunchingWithOptions(UIApplication&,
                                                          const std::optional<UIApplicationLaunchOptions>& options) {
    recorderOf<HivewallRecord>().update("HWApplicationDelegate::didFinishLaunchingWithOptions",
                                        [&](HivewallRecord& record) {
                                            // The count adds up over launches while the keys are
                                            // replaced, so they describe the last launch alone.
                                            ++record.launches;
                                            record.launchOptionKeys = platform::detail::launchOptionKeys(options);
                                        });
    return true;
}

bool HWApplicationDelegate::open(UIApplication&, const URL& url, const std::optional<std::string>& sourceApplication,
                                 const std::any& annotation) {
    const auto appID = HWSettings::shared().appID();
    const bool handled = !appID.empty() && equalIgnoringCase(url.scheme(), "hw" + appID);
    recorderOf<HivewallRecord>().update("HWApplicationDelegate::open", [&](HivewallRecord& record) {
        // Refused URLs are recorded too, with handled false. Of the annotation only its presence
        // is kept.
        record.openedURLs.push_back({url, sourceApplication, annotation.has_value(), handled});
    });
    return handled;
}

HWAppEvents& HWAppEvents::shared() {
    static HWAppEvents events;
    return events;
}

void HWAppEvents::activateApp() {
    recorderOf<HivewallRecord>().update("HWAppEvents::activateApp",
                                        [](HivewallRecord& record) { ++record.activations; });
}

HivewallRecord HWAppEvents::recorded() { return recorderOf<HivewallRecord>().snapshot(); }
