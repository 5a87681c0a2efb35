#pragma once

#include "UIKit/UITraitCollection.h"

// What a screen inside the tab screen may ask of it: hide or show the custom bar of tiles (animated), and switch the
// whole tab screen between the light and the dark interface style.
class MasterViewControllerDelegate {
public:
    virtual ~MasterViewControllerDelegate() = default;
    virtual void setTabBarHidden(bool hidden) = 0;
    virtual void setNavigationRootInterfaceStyle(UIUserInterfaceStyle style) = 0;
};
