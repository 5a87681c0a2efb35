/*
 * Answers questions about the device from the current device profile and the vendor identifier;
 * any idiom other than pad gives the model "iPhone".
 */
#include "UIKit/UIDevice.h"

#include "Foundation/VendorIdentifier.h"
#include "UIKit/UIScreen.h"

UIUserInterfaceIdiom UIDevice::userInterfaceIdiom() const { return platform::DeviceProfile::current().idiom; }

std::string UIDevice::model() const {
    return userInterfaceIdiom() == UIUserInterfaceIdiom::pad ? "iPad" : "iPhone";
}

std::optional<std::string> UIDevice::identifierForVendor() const {
    const auto identifier = vendorIdentifier();
    if (!identifier) return std::nullopt;
    return identifier->uuidString();
}
