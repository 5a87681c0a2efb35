#pragma once

#include "Common/Views/Decorative/GradientBacked.h"
#include "UIKit/UIButton.h"

// A button whose background is a two-colour linear gradient.
class GradientButton final : public GradientBacked<UIButton> {
    NS_RUNTIME_NAME("Orvelle.GradientButton")
    using GradientBacked::GradientBacked;
};
