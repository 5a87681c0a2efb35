/*
 * Registers a builder that stacks two views of the same frame in the cell, the photo and a second
 * view above it.
 */
#include "Assemblys/Modules/PhotoPreview/Common/PhotoPreviewCell.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "UIKit/UINib.h"

namespace {
// A 64-point square thumbnail with the dimming view over it.
[[maybe_unused]] const bool photoPreviewCellNibRegistered = [] {
    UINib::registerNib<PhotoPreviewCell>("PhotoPreviewCell", [](PhotoPreviewCell& self,
                                                                platform::InterfaceBuilder& builder) {
        const CGRect square(0, 0, 64, 64);
        self.setFrame(square);
        // Both views share this mask, so they go on covering the same area if the cell is resized.
        const auto fill = UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight();
        self.photoImageView = builder.makeOutlet<UIImageView>("photoImageView", square);
        self.photoImageView->setClipsToBounds(true);
        self.photoImageView->setBackgroundColor(colorWithHex("1E1E1E"));
        self.photoImageView->setAutoresizingMask(fill);
        self.highlightedView = builder.makeOutlet<UIView>("highlightedView", square);
        self.highlightedView->setAutoresizingMask(fill);
        self.contentView()->addSubview(self.photoImageView);
        // Added last so that it lies above the photo; in the other order the photo would hide it.
        self.contentView()->addSubview(self.highlightedView);
    });
    return true;
}();
}  // namespace
