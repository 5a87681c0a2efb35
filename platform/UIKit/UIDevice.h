#pragma once

#include <functional>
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

    // The vendor identifier (a UUID text); none on a device that has none.
    std::optional<std::string> identifierForVendor() const;

    // Seam for the source of the vendor identifier. Foundation keeps the identifier of the installation; until its
    // function is wired in here, the device reports none, as a device without an identifier does.
    using VendorIdentifierSource = std::function<std::optional<std::string>()>;
    static void setVendorIdentifierSource(VendorIdentifierSource source);
};
