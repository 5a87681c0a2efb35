/*
 * During static initialisation this hands UINib a function that fills in an EnhanceCell. That
 * function sizes the cell from the screen, creates the views through the builder, stores the
 * outlets in the cell's fields and adds them to its content view. The colours come from the layout
 * header the Enhance screens share.
 */
#include "Assemblys/Modules/Enhance/Common/EnhanceCell.h"
#include "Resources/Storyboards/EnhanceLayout.h"
#include "UIKit/UINib.h"
#include "UIKit/UIScreen.h"

namespace enhance_cell_nib {
using namespace enhance_layout;

constexpr CGFloat cellHeight = 231;
constexpr CGFloat pictureHeight = 195;
constexpr CGFloat controlSize = 40;

// The picture with its rounded corners filling the top, the download control in its top right corner, and the file
// size below it.
[[maybe_unused]] const bool enhanceCellNibRegistered = [] {
    UINib::registerNib<EnhanceCell>("EnhanceCell", [](EnhanceCell& self, platform::InterfaceBuilder& builder) {
        // Half of what remains after 50 points: a 390-point screen gives a cell 170 points wide.
        const CGFloat width = (UIScreen::main().bounds().width() - 50) * 0.5;
        self.setFrame({0, 0, width, cellHeight});
        const auto& content = self.contentView();

        self.previewImageView = builder.makeOutlet<UIImageView>("previewImageView", CGRect{0, 0, width, pictureHeight});
        self.previewImageView->setBackgroundColor(cardColor());
        self.previewImageView->setClipsToBounds(true);
        self.previewImageView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth());
        content->addSubview(self.previewImageView);

        // At a width of 170 the control starts at 122 and ends at 162, 8 points short of the right
        // edge.
        self.blurView = builder.makeOutlet<UIView>(
            "blurView", CGRect{width - controlSize - 8, 8, controlSize, controlSize});
        // The flexible left margin keeps that gap when the cell is widened.
        self.blurView->setAutoresizingMask(UIViewAutoresizing::flexibleLeftMargin());
        // Added after the picture, so that it is drawn over it.
        content->addSubview(self.blurView);
        auto arrow = builder.make<UILabel>(CGRect{0, 0, controlSize, controlSize});
        arrow->setText("\u2193");
        arrow->setTextColor(UIColor::white());
        arrow->setTextAlignment(NSTextAlignment::center);
        self.blurView->addSubview(arrow);

        // Starts at 203 and ends at 227, which leaves 4 points of the 231-point cell below it.
        self.fileSizeLabel =
            builder.makeOutlet<UILabel>("fileSizeLabel", CGRect{4, pictureHeight + 8, width - 8, 24});
        self.fileSizeLabel->setTextColor(secondaryTextColor());
        self.fileSizeLabel->setAutoresizingMask(UIViewAutoresizing::flexibleWidth());
        content->addSubview(self.fileSizeLabel);
    });
    return true;
}();
}  // namespace enhance_cell_nib
