#pragma once

#include <string>

#include "Core/Settings.h"
#include "UIKit/UIGeometry.h"
#include "UIKit/UITraitCollection.h"

namespace platform {

// The device profile the headless screen stands for, chosen by the setting "device":
//   "phone" (default)  390 x 844 points at scale 3, safe area 47 top and 34 bottom
//   "phone-667"        375 x 667 points at scale 2, safe area 20 top
//   "phone-736"        414 x 736 points at scale 3, safe area 20 top
//   "pad"              820 x 1180 points at scale 2, safe area 24 top and 20 bottom, pad idiom
inline constexpr Setting deviceProfileSetting{"device", "phone"};

struct DeviceProfile {
    std::string name;
    CGSize size;
    CGFloat scale;
    UIEdgeInsets safeAreaInsets;
    UIUserInterfaceIdiom idiom;

    // The profile named by the setting; an unknown name stops the program, naming it.
    static DeviceProfile current();
};

}  // namespace platform

class UIScreen {
public:
    // The screen of the current device profile (read from the setting on every call, so tests can switch it).
    static UIScreen main();

    CGRect bounds() const { return {0, 0, profile_.size.width, profile_.size.height}; }
    CGFloat scale() const { return profile_.scale; }
    const platform::DeviceProfile& profile() const { return profile_; }

private:
    explicit UIScreen(platform::DeviceProfile profile) : profile_(std::move(profile)) {}
    platform::DeviceProfile profile_;
};
