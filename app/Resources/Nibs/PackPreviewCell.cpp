/*
 * Supplies the "PackPreviewCell" nib as a function that runs on a cell and assigns its outlets.
 * The tile's width is worked out from the screen while its height is fixed, and the other frames
 * are measured from those two. The views are created first and added to the content view together
 * at the end, where their order decides what covers what.
 */
#include "Assemblys/Modules/PackPreview/Common/PackPreviewCell.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UINib.h"
#include "UIKit/UIScreen.h"

namespace {
// A tile half the grid wide: the image over the whole tile, the download button (a blurred square with an arrow) in
// its top right corner, the size at its foot.
[[maybe_unused]] const bool packPreviewCellNibRegistered = [] {
    UINib::registerNib<PackPreviewCell>("PackPreviewCell", [](PackPreviewCell& self,
                                                              platform::InterfaceBuilder& builder) {
        // On a 390-point screen the tile is (390 - 60) * 0.5 = 165 points wide.
        const CGRect tile(0, 0, (UIScreen::main().bounds().size.width - 60) * 0.5, 158);
        self.setFrame(tile);
        const auto width = tile.size.width;
        self.imageView = builder.makeOutlet<UIImageView>("imageView", tile);
        self.imageView->setClipsToBounds(true);
        self.imageView->setBackgroundColor(colorWithHex("1E1E1E"));
        self.imageView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                            UIViewAutoresizing::flexibleHeight());

        // On that tile the square spans 117 to 157, leaving 8 points at the right as well as at
        // the top.
        self.blurView = builder.makeOutlet<UIView>("blurView", CGRect(width - 48, 8, 40, 40));
        self.blurView->setAutoresizingMask(UIViewAutoresizing::flexibleLeftMargin());
        auto arrow = builder.make<UILabel>(CGRect(0, 0, 40, 40));
        arrow->setText("↓");
        arrow->setTextColor(UIColor::white());
        arrow->setFont(UIFont::boldSystemFont(20));
        arrow->setTextAlignment(NSTextAlignment::center);
        self.blurView->addSubview(arrow);

        // Spans 126 to 150 down the tile, 8 points above its foot.
        self.fileSizeLabel = builder.makeOutlet<UILabel>("fileSizeLabel", CGRect(12, 158 - 32, width - 24, 24));
        self.fileSizeLabel->setTextColor(UIColor::white());

        // The image fills the tile, so it has to go in first; added later it would cover the
        // button and the size.
        self.contentView()->addSubview(self.imageView);
        self.contentView()->addSubview(self.blurView);
        self.contentView()->addSubview(self.fileSizeLabel);
    });
    return true;
}();
}  // namespace
