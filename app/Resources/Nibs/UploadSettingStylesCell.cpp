/*
 * Registers, during static initialisation, a callback that builds the style tile from the
 * constants below. The callback fills the outlets first and then joins them into a tree: childView
 * holds the picture, the frame of the check mark and the name, and the check mark sits inside its
 * frame. Each frame is therefore given in the coordinates of its own parent, and moving a view to
 * another parent means working out its frame again.
 */
#include "Assemblys/Modules/UploadSettingsStyles/Common/UploadSettingStylesCell.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/UINib.h"

namespace upload_setting_styles_cell_nib {
constexpr CGRect tile{0, 0, 109, 144};
constexpr CGFloat picture = 100;
constexpr CGFloat markFrame = 28;
constexpr CGFloat mark = 20;

// A style tile as designed at 109 x 144 points: the round picture centred at the top, the check mark on its frosted
// frame at the picture's top right, the name centred under it. Views keep their places as the grid sizes the tile.
[[maybe_unused]] const bool uploadSettingStylesCellNibRegistered = [] {
    UINib::registerNib<UploadSettingStylesCell>(
        "UploadSettingStylesCell", [](UploadSettingStylesCell& self, platform::InterfaceBuilder& builder) {
            self.setFrame(tile);
            // With both side margins flexible a view keeps its width while the tile's width
            // changes.
            const auto centred = UIViewAutoresizing::flexibleLeftMargin() | UIViewAutoresizing::flexibleRightMargin();
            // (109 - 100) / 2 leaves 4.5 points on each side of the picture.
            const CGFloat pictureLeft = (tile.width() - picture) / 2;

            self.childView = builder.makeOutlet<UIView>("childView", tile);
            self.childView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                UIViewAutoresizing::flexibleHeight());
            self.styleImageView = builder.makeOutlet<UIImageView>("styleImageView",
                                                                  CGRect{pictureLeft, 0, picture, picture});
            self.styleImageView->setAutoresizingMask(centred);
            self.styleImageView->setBackgroundColor(colorWithHex("F4F4F4"));
            self.styleImageView->setClipsToBounds(true);
            // x is 4.5 + 100 - 28 - 4 = 72.5, so the frame ends at 100.5, 4 points inside the
            // picture's right edge, matching the 4 points at the top.
            self.bluredView = builder.makeOutlet<UIView>(
                "bluredView", CGRect{pictureLeft + picture - markFrame - 4, 4, markFrame, markFrame});
            self.bluredView->setAutoresizingMask(centred);
            // Centred in its parent: (28 - 20) / 2 = 4 points on each side.
            self.checkmarkView = builder.makeOutlet<UIImageView>(
                "checkmarkView", CGRect{(markFrame - mark) / 2, (markFrame - mark) / 2, mark, mark});
            self.checkmarkView->setContentMode(UIViewContentMode::scaleAspectFit);
            self.styleNameLabel =
                builder.makeOutlet<UILabel>("styleNameLabel", CGRect{0, picture + 8, tile.width(), 20});
            self.styleNameLabel->setAutoresizingMask(UIViewAutoresizing::flexibleWidth());
            self.styleNameLabel->setTextAlignment(NSTextAlignment::center);
            self.styleNameLabel->setTextColor(colorWithHex("1E1E1E"));

            self.contentView()->addSubview(self.childView);
            self.childView->addSubview(self.styleImageView);
            // Added after the picture, which would otherwise cover it.
            self.childView->addSubview(self.bluredView);
            self.bluredView->addSubview(self.checkmarkView);
            self.childView->addSubview(self.styleNameLabel);
        });
    return true;
}();
}  // namespace upload_setting_styles_cell_nib
