#pragma once

#include <memory>
#include <string_view>

#include "UIKit/InterfaceBuilder.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"

// The views of a plain onboarding page, as its interface file lays them out on the device's screen: the launch art
// over the whole page, so the page follows on from the launch screen, a title and a text below its emblem, and one
// wide button above the bottom edge.
struct IntroScreenViews {
    std::shared_ptr<UIView> view;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UILabel> subLabel;
    std::shared_ptr<UIButton> button;
};

// The page, its outlets named "titleLabel", "subLabel" and `buttonOutlet`.
IntroScreenViews makeIntroScreen(platform::InterfaceBuilder& builder, std::string_view buttonOutlet);
