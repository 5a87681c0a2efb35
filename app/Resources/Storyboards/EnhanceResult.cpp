/*
 * Registers the EnhanceResult scene during static initialization and builds its view tree from
 * frames. The top bar is measured from the upper safe-area inset and the two buttons from the
 * lower one, and the picture area takes the height between them. Views inside the picture area and
 * the buttons are placed in their container's coordinates, so each container has to be made before
 * its contents. Autoresizing masks then let the picture area and what it holds follow later size
 * changes.
 */
#include "Assemblys/Modules/EnhanceResult/View/EnhanceResultViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/Storyboards/DarkScreenLayout.h"
#include "Resources/Storyboards/EnhanceLayout.h"
#include "UIKit/UIScreen.h"

namespace enhance_result_storyboard {
using namespace enhance_layout;

// Used at the screen's sides and below the action buttons, so the outer gaps match.
constexpr CGFloat margin = 16;
constexpr CGFloat barHeight = 44;
constexpr CGFloat buttonHeight = 56;
// Width, then height, of the before and after labels' backgrounds.
constexpr CGFloat labelSize[] = {84, 34};

// A label centred in its container, filling it.
std::shared_ptr<UILabel> makeCentredLabel(platform::InterfaceBuilder& builder, std::string_view outlet, UIView& in,
                                          UIColor color) {
    // The container's bounds are read once here, so it must already have its final frame; with an
    // empty one the label would start out empty too. Later changes in size are followed through
    // the mask set below.
    auto label = builder.makeOutlet<UILabel>(outlet, in.bounds());
    label->setTextAlignment(NSTextAlignment::center);
    label->setTextColor(color);
    label->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
    in.addSubview(label);
    return label;
}

// The title between a close button at the top, the picture area filling the middle with the before and after
// labels in its top corners, and the two action buttons side by side at the bottom.
[[maybe_unused]] const bool enhanceResultStoryboardRegistered = [] {
    registerScene<EnhanceResultViewController>(
        "EnhanceResult", [](EnhanceResultViewController& self, platform::InterfaceBuilder& builder) {
            const auto screen = UIScreen::main();
            const CGRect bounds = screen.bounds();
            const auto safe = screen.profile().safeAreaInsets;
            const CGFloat width = bounds.width();
            auto view = makeDarkRoot(builder);

            const CGFloat barTop = safe.top + 8;
            // The inset of 72 is the close button's 16 + 44 plus a gap of 12. Taking it off both
            // sides, 144 in all, keeps the title centred on the screen rather than in the space
            // beside the button.
            self.titleLabel = builder.makeOutlet<UILabel>("titleLabel", CGRect{72, barTop, width - 144, barHeight});
            self.titleLabel->setTextAlignment(NSTextAlignment::center);
            self.titleLabel->setTextColor(UIColor::white());
            self.titleLabel->setAutoresizingMask(UIViewAutoresizing::flexibleWidth());
            view->addSubview(self.titleLabel);
            self.closeButton = builder.makeOutlet<UIButton>("closeButton", CGRect{margin, barTop, barHeight, barHeight});
            self.closeButton->setTitle("\u2715", UIControl::State::normal);
            self.closeButton->setTitleColor(UIColor::white(), UIControl::State::normal);
            view->addSubview(self.closeButton);

            // With a height of 844 and insets of 47 and 34, the buttons start at 844 - 34 - 16 -
            // 56 = 738 and the picture at 55 + 44 + 12 = 111. The picture area is then 738 - 16 -
            // 111 = 611 high.
            const CGFloat buttonsTop = bounds.height() - safe.bottom - margin - buttonHeight;
            const CGFloat pictureTop = barTop + barHeight + 12;
            self.childView = builder.makeOutlet<UIView>(
                "childView", CGRect{margin, pictureTop, width - 2 * margin, buttonsTop - 16 - pictureTop});
            self.childView->setBackgroundColor(cardColor());
            self.childView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                UIViewAutoresizing::flexibleHeight());
            view->addSubview(self.childView);
            self.previewImageView = builder.makeOutlet<UIImageView>("previewImageView", self.childView->bounds());
            self.previewImageView->setContentMode(UIViewContentMode::scaleAspectFill);
            // Aspect fill scales the picture until it covers the view, so one side may run over
            // the edge; clipping cuts that part off.
            self.previewImageView->setClipsToBounds(true);
            self.previewImageView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                       UIViewAutoresizing::flexibleHeight());
            self.childView->addSubview(self.previewImageView);

            // The right-hand label is placed from the picture area's own width. On a screen 390
            // wide the area is 358, so the label starts at 358 - 12 - 84 = 262 and ends 12 short
            // of the edge.
            const CGFloat pictureWidth = self.childView->bounds().width();
            self.beforeView = builder.makeOutlet<UIView>("beforeView", CGRect{12, 12, labelSize[0], labelSize[1]});
            self.afterView = builder.makeOutlet<UIView>(
                "afterView", CGRect{pictureWidth - 12 - labelSize[0], 12, labelSize[0], labelSize[1]});
            // Keeps the distance to the right edge fixed when the picture area gets wider; the
            // before label needs no mask to stay at the left.
            self.afterView->setAutoresizingMask(UIViewAutoresizing::flexibleLeftMargin());
            // Both are added after the preview image, which fills the same container and would
            // cover them otherwise.
            for (const auto& label : {self.beforeView, self.afterView}) {
                // The transparency is in the background colour and not in the view's alpha, so the
                // title inside stays fully opaque.
                label->setBackgroundColor(UIColor::black().withAlphaComponent(0.25));
                self.childView->addSubview(label);
            }
            self.beforeTitleLabel = makeCentredLabel(builder, "beforeTitleLabel", *self.beforeView, UIColor::white());
            self.afterTitleLabel = makeCentredLabel(builder, "afterTitleLabel", *self.afterView, UIColor::white());

            // Two margins and the gap of 12 come off before halving. At a width of 390 each button
            // is (390 - 32 - 12) / 2 = 173 wide, the second starts at 16 + 173 + 12 = 201 and ends
            // at 374, again 16 from the edge.
            const CGFloat buttonWidth = (width - 2 * margin - 12) / 2;
            self.downloadView =
                builder.makeOutlet<UIView>("downloadView", CGRect{margin, buttonsTop, buttonWidth, buttonHeight});
            self.downloadView->setBackgroundColor(accentColor());
            view->addSubview(self.downloadView);
            // An icon of 24 at an offset of 16 is centred vertically in the 56-point button, as 16
            // + 24 + 16 = 56.
            self.downloadImageView = builder.makeOutlet<UIImageView>("downloadImageView", CGRect{16, 16, 24, 24});
            self.downloadView->addSubview(self.downloadImageView);
            self.downloadTitleLabel = makeCentredLabel(builder, "downloadTitleLabel", *self.downloadView, screenColor());

            self.shareView = builder.makeOutlet<UIView>(
                "shareView", CGRect{margin + buttonWidth + 12, buttonsTop, buttonWidth, buttonHeight});
            self.shareView->setBackgroundColor(cardColor());
            view->addSubview(self.shareView);
            self.shareTitleLabel = makeCentredLabel(builder, "shareTitleLabel", *self.shareView, UIColor::white());
            return view;
        });
    return true;
}();
}  // namespace enhance_result_storyboard
