#pragma once

#include <optional>

#include "Foundation/UUID.h"

// The identifier of this installation towards the app's maker (the platform's identifierForVendor): a random UUID
// made on first use and kept in the file "vendor-identifier" under DataFolders::config(), so that it stays the same
// across launches. None when the setting "vendor-identifier" is "none" (a device that has none), and none, with a
// warning, when the file can be neither read nor made.
std::optional<UUID> vendorIdentifier();
