/*
 * Registers, during static initialisation, a callback that builds the masterpiece card under the
 * cell's class name. The callback sizes the cell and its content view alike, places the video
 * frame and the caption from the constants below, and adds both. When the card's size changes, the
 * masks give the whole change in height to the video frame, while the caption keeps its height at
 * the foot.
 */
#include "Assemblys/Modules/WelcomeMasterpiece/WelcomeMasterpieceCell.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/UINib.h"

namespace welcome_masterpiece_cell_nib {
constexpr CGRect cardFrame{0, 0, 314, 560};
constexpr CGFloat captionHeight = 48;
constexpr CGFloat captionGap = 12;

// A card: the video frame over the whole card but the caption's two lines at its foot.
[[maybe_unused]] const bool welcomeMasterpieceCellNibRegistered = [] {
    UINib::registerNib<WelcomeMasterpieceCell>(
        className<WelcomeMasterpieceCell>(), [](WelcomeMasterpieceCell& cell, platform::InterfaceBuilder& builder) {
            cell.setFrame(cardFrame);
            const auto& content = cell.contentView();
            content->setFrame(cardFrame);
            // 560 - 48 - 12 = 500, so the caption spans 512 to 560.
            const CGFloat videoHeight = cardFrame.size.height - captionHeight - captionGap;
            cell.childView = builder.makeOutlet<UIView>("childView", CGRect{0, 0, cardFrame.size.width, videoHeight});
            cell.childView->setBackgroundColor(colorWithHex("1E1E1E"));
            cell.childView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                UIViewAutoresizing::flexibleHeight());
            cell.titleLabel = builder.makeOutlet<UILabel>(
                "titleLabel", CGRect{0, videoHeight + captionGap, cardFrame.size.width, captionHeight});
            cell.titleLabel->setTextColor(UIColor::white());
            cell.titleLabel->setNumberOfLines(2);
            cell.titleLabel->setTextAlignment(NSTextAlignment::center);
            // The flexible top margin keeps the caption on the bottom edge: in a card 600 high it
            // starts at 552 and the video frame ends at 540.
            cell.titleLabel->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                 UIViewAutoresizing::flexibleTopMargin());
            content->addSubview(cell.childView);
            content->addSubview(cell.titleLabel);
        });
    return true;
}();
}  // namespace welcome_masterpiece_cell_nib
