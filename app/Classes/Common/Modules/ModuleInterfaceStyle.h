#pragma once

#include <optional>
#include <string_view>

#include "UIKit/UITraitCollection.h"

// The interface style a module's assembly gives its view controller; none for the modules that leave the style to
// their screen and the tab screen.
std::optional<UIUserInterfaceStyle> moduleInterfaceStyle(std::string_view moduleName);
