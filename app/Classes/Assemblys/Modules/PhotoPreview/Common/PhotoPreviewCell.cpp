/*
 * Rounds the thumbnail's two views, passes taps on through imageTapped and fills the cell from one
 * image of the pack.
 */
#include "Assemblys/Modules/PhotoPreview/Common/PhotoPreviewCell.h"

#include "Common/Views/Extensions/UIViewInspectable.h"
#include "ImageCache/RemoteImage.h"

void PhotoPreviewCell::awakeFromNib() {
    setCornerRadius(*photoImageView, 12);
    setCornerRadius(*highlightedView, 12);
    // The cell owns the view that keeps this closure, so a strong capture would keep the cell
    // alive for good.
    highlightedView->addTapGesture([weakSelf = std::weak_ptr(sharedAs<PhotoPreviewCell>())] {
        const auto self = weakSelf.lock();
        if (self && self->imageTapped) self->imageTapped(self->photoImageView->image());
    });
}

void PhotoPreviewCell::configure(const OrdersImages& image) {
    photoImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    RemoteImage::load(photoImageView, image.url ? URL::fromString(*image.url) : std::nullopt);
    // Both cases set a colour, so a reused cell drops the dimming of its former image.
    highlightedView->setBackgroundColor(image.isHighlighted ? UIColor::clear()
                                                            : UIColor::black().withAlphaComponent(0.7));
}
