/*
 * Finds the device profile whose name exactly matches the setting in a table built once, and gives
 * the main screen its own copy of it.
 */
#include "UIKit/UIScreen.h"

#include <array>

#include "Core/FatalError.h"

platform::DeviceProfile platform::DeviceProfile::current() {
    // Insets run top, left, bottom, right, so {47, 0, 34, 0} keeps 47 points free at the top and
    // 34 at the bottom.
    static const std::array<platform::DeviceProfile, 4> profiles = {{
        {"phone", {390, 844}, 3, {47, 0, 34, 0}, UIUserInterfaceIdiom::phone},
        {"phone-667", {375, 667}, 2, {20, 0, 0, 0}, UIUserInterfaceIdiom::phone},
        {"phone-736", {414, 736}, 3, {20, 0, 0, 0}, UIUserInterfaceIdiom::phone},
        {"pad", {820, 1180}, 2, {24, 0, 20, 0}, UIUserInterfaceIdiom::pad},
    }};
    const auto name = platform::Settings::shared().value(platform::deviceProfileSetting);
    for (const auto& profile : profiles) {
        if (profile.name == name) return profile;
    }
    fatalError("Unknown device profile '" + name + "' (setting \"device\")");
}

UIScreen UIScreen::main() { return UIScreen(platform::DeviceProfile::current()); }
