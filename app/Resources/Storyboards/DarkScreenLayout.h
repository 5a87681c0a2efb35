#pragma once

#include <memory>
#include <string>

#include "UIKit/InterfaceBuilder.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"

// The pieces the dark screens share, so that they look like one app.

// The root: a view over the whole screen in the app's near-black.
std::shared_ptr<UIView> makeDarkRoot(platform::InterfaceBuilder& builder);

// A pushed screen's top line, below the safe area: the back arrow at the left and the white title centred beside it
// (outlets "backButton" and "titleLabel").
struct BackAndTitle {
    std::shared_ptr<UIButton> backButton;
    std::shared_ptr<UILabel> titleLabel;
};
BackAndTitle layOutBackAndTitle(platform::InterfaceBuilder& builder);

// A wide yellow view that acts as a button, with its dark label centred in it; both stretch with the screen.
struct YellowBar {
    std::shared_ptr<UIView> view;
    std::shared_ptr<UILabel> label;
};
YellowBar makeYellowBar(platform::InterfaceBuilder& builder, const std::string& viewOutlet,
                        const std::string& labelOutlet, CGRect frame);
