#include "Common/Network/RequestValues.h"

#include "Foundation/Locale.h"
#include "Foundation/VendorIdentifier.h"

namespace {

// The one source of the device's identifier. When UIKit's UIDevice exists, this is the place to read
// UIDevice::current().identifierForVendor instead.
std::optional<UUID> identifierForVendor() { return vendorIdentifier(); }

}  // namespace

const std::string& deviceIdentifier() {
    static const std::string identifier = [] {
        const auto vendor = identifierForVendor();
        return vendor ? vendor->uuidString() : std::string();
    }();
    return identifier;
}

std::string currentLanguageCode() { return Locale::current().languageCode().value_or(""); }
