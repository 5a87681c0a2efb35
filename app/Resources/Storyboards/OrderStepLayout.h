#pragma once

#include <memory>
#include <vector>

#include "UIKit/InterfaceBuilder.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"

// The frame the choice steps of an avatar order share, so that gender and styles look like one flow: on white, the
// close button at the top left, the step bars centred beside it (the steps done so far dark), the title under them,
// the step's own content in the middle and the wide continue button at the bottom. The outlets are named as the
// screens name them.
struct OrderStepViews {
    std::vector<std::shared_ptr<UIView>> barViews;
    std::shared_ptr<UIButton> closeButton;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIButton> continueButton;
};

// Builds the frame into `root` around `content`, which fills the space between the title and the button; the order
// has three steps (photos, gender, styles).
OrderStepViews layOutOrderStep(platform::InterfaceBuilder& builder, UIView& root, int stepsDone,
                               const std::shared_ptr<UIView>& content);
