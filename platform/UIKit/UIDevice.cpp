#include "UIKit/UIDevice.h"

#include <mutex>

#include "UIKit/UIScreen.h"

namespace {
std::mutex sourceMutex;
UIDevice::VendorIdentifierSource& vendorSource() {
    static UIDevice::VendorIdentifierSource source;
    return source;
}
}  // namespace

UIUserInterfaceIdiom UIDevice::userInterfaceIdiom() const { return DeviceProfile::current().idiom; }

std::string UIDevice::model() const {
    return userInterfaceIdiom() == UIUserInterfaceIdiom::pad ? "iPad" : "iPhone";
}

std::optional<std::string> UIDevice::identifierForVendor() const {
    std::lock_guard lock(sourceMutex);
    return vendorSource() ? vendorSource()() : std::nullopt;
}

void UIDevice::setVendorIdentifierSource(VendorIdentifierSource source) {
    std::lock_guard lock(sourceMutex);
    vendorSource() = std::move(source);
}
