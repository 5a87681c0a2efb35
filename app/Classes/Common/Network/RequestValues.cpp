/*
 * Supplies the device and language values that requests carry, with the empty text in place of a
 * missing one.
 */
#include "Common/Network/RequestValues.h"

#include "Foundation/Locale.h"
#include "UIKit/UIDevice.h"

const std::string& deviceIdentifier() {
    // The first call fixes the value for the process, even when it is empty.
    static const std::string identifier = UIDevice::current().identifierForVendor().value_or("");
    return identifier;
}

std::string currentLanguageCode() { return Locale::current().languageCode().value_or(""); }
