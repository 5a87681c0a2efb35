/*
 * Registers, during static initialisation, the callback that builds the onboarding screen on the
 * root view from makeDarkRoot. Subviews are added from back to front: the background, the two
 * pictures, the labels and the control. The pictures are placed around a point in the upper part
 * of the screen, whereas the texts and the control are stacked upwards from the bottom of the safe
 * area. Both steps share these views, so everything the second one needs is already in the
 * controller's outlets when the callback returns.
 */
#include "Assemblys/Modules/BlackOnboard/BlackOnboardViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/DarkScreenLayout.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

namespace black_onboard_storyboard {
constexpr CGFloat sideMargin = 28;
constexpr CGFloat controlHeight = 60;
constexpr CGFloat subHeight = 60;
constexpr CGFloat titleHeight = 96;
// The portrait is upright and the group lies flat; their frames below are worked out from these
// sizes, so a change here moves both pictures.
constexpr CGSize portraitSize{240, 300};
constexpr CGSize portraitsSize{300, 240};

// Creates the label and stores it under the outlet's name, but leaves adding it to a parent to the
// caller.
std::shared_ptr<UILabel> makeLabel(platform::InterfaceBuilder& builder, std::string_view outlet, UIColor color,
                                   const CGRect& frame) {
    auto label = builder.makeOutlet<UILabel>(outlet, frame);
    // The label follows the parent's width and keeps its distance from the parent's bottom edge.
    label->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleTopMargin());
    label->setTextColor(color);
    label->setNumberOfLines(0);
    return label;
}

// The first step: the night-sky picture over the whole screen, the title and the sentence above the control at the
// foot. The second step's pictures wait unseen where they grow: the group in the middle of the upper half, and the
// single portrait over its top left corner, which shrinks there into a small card.
[[maybe_unused]] const bool blackOnboardStoryboardRegistered = [] {
    registerScene<BlackOnboardViewController>(
        "BlackOnboard", [](BlackOnboardViewController& self, platform::InterfaceBuilder& builder) {
            const auto bounds = UIScreen::main().bounds();
            const auto safe = UIScreen::main().profile().safeAreaInsets.inset(bounds);
            const CGFloat textWidth = bounds.size.width - 2 * sideMargin;
            auto view = makeDarkRoot(builder);

            self.backgroungImageView = builder.makeOutlet<UIImageView>("backgroungImageView", bounds);
            self.backgroungImageView->setImage(R::image::onboardBackground());
            self.backgroungImageView->setContentMode(UIViewContentMode::scaleAspectFill);
            self.backgroungImageView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                          UIViewAutoresizing::flexibleHeight());
            view->addSubview(self.backgroungImageView);

            // The centre lies at 30 percent of the screen's height: on 390 x 844 it is (195,
            // 253.2), and the group spans 45 to 345 across and 133.2 to 373.2 down.
            const CGPoint groupCenter{bounds.midX(), bounds.size.height * 0.3};
            self.girlsImageView = builder.makeOutlet<UIImageView>(
                "girlsImageView", CGRect{groupCenter.x - portraitsSize.width / 2,
                                         groupCenter.y - portraitsSize.height / 2, portraitsSize.width,
                                         portraitsSize.height});
            self.girlsImageView->setImage(R::image::onboardPortraits());
            // A view with zero alpha is neither drawn nor touched, yet keeps its frame for the
            // moment it is shown.
            self.girlsImageView->setAlpha(0);
            view->addSubview(self.girlsImageView);
            // The portrait starts a quarter of its own size outside the group's top left corner:
            // on 390 x 844 at (-15, 58.2). Halved about its centre it would have its corner
            // exactly on the group's, at (45, 133.2). Changing the quarter breaks that alignment.
            self.girlFirstImageView = builder.makeOutlet<UIImageView>(
                "girlFirstImageView", CGRect{groupCenter.x - portraitsSize.width / 2 - portraitSize.width / 4,
                                             groupCenter.y - portraitsSize.height / 2 - portraitSize.height / 4,
                                             portraitSize.width, portraitSize.height});
            self.girlFirstImageView->setImage(R::image::onboardPortrait());
            self.girlFirstImageView->setAlpha(0);
            view->addSubview(self.girlFirstImageView);

            // Each frame is measured from the one below it, so the order of these lines is fixed.
            // With the safe area ending at 810 the control starts at 718, the sentence at 618 and
            // the title at 506.
            const CGRect controlFrame{sideMargin, safe.maxY() - 32 - controlHeight, textWidth, controlHeight};
            const CGRect subFrame{sideMargin, controlFrame.minY() - 40 - subHeight, textWidth, subHeight};
            self.titleLabel = makeLabel(builder, "titleLabel", UIColor::white(),
                                        {sideMargin, subFrame.minY() - 16 - titleHeight, textWidth, titleHeight});
            self.titleLabel->setText("Art from your imagination");
            self.subLabel = makeLabel(builder, "subLabel", colorWithHex("C7C7C7"), subFrame);
            view->addSubview(self.titleLabel);
            view->addSubview(self.subLabel);

            self.continueView = builder.makeOutlet<UIView>("continueView", controlFrame);
            self.continueView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                   UIViewAutoresizing::flexibleTopMargin());
            self.continueView->setBackgroundColor(colorWithHex("0D0D0D"));
            // The frame is in the control's own coordinates, hence the origin of zero, and covers
            // the control completely.
            self.continueTitleLabel = makeLabel(builder, "continueTitleLabel", UIColor::white(),
                                                {0, 0, controlFrame.size.width, controlHeight});
            self.continueTitleLabel->setText("Continue");
            self.continueTitleLabel->setTextAlignment(NSTextAlignment::center);
            self.continueView->addSubview(self.continueTitleLabel);
            view->addSubview(self.continueView);

            // Made without a frame and not added to the root view here, so it does not show until
            // it is given a parent.
            self.gradImageView = builder.make<UIImageView>();
            // The identifier is set by hand, because make, unlike makeOutlet, is given no name.
            self.gradImageView->setAccessibilityIdentifier("gradImageView");
            self.gradImageView->setImage(R::image::buttons());
            return view;
        });
    return true;
}();
}  // namespace black_onboard_storyboard
