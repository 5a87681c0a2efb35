#pragma once

#include "Common/Views/Decorative/GradientBacked.h"

// A view filled with a two-colour linear gradient.
class GradientView final : public GradientBacked<UIView> {
    NS_RUNTIME_NAME("Orvelle.GradientView")
    using GradientBacked::GradientBacked;
};
