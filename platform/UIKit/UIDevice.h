#pragma once

#include <optional>
#include <string>

#include "UIKit/UITraitCollection.h"

// The device the app runs on, as far as the app asks about it.
class UIDevice {
public:
    static UIDevice current() { return {}; }

    UIUserInterfaceIdiom userInterfaceIdiom() const;
    std::string systemName() const { return "iOS"; }
    std::string systemVersion() const { return "14.0"; }
    std::string model() const;

    // The vendor identifier of this installation (a UUID text); none on a device that has none (the setting
    // "vendor-identifier" = "none").
    std::optional<std::string> identifierForVendor() const;
};
