/*
 * Prepares a reusable cell in two stages. awakeFromNib does the one-time styling and attaches the
 * tap, while configure runs for every item the cell takes on. The tap reads downloadImageTapped
 * and the picture only when it fires, so it follows reuse without being attached again.
 */
#include "Assemblys/Modules/Enhance/Common/EnhanceCell.h"

#include "Assemblys/Modules/Enhance/Common/EnhanceBlur.h"
#include "Assemblys/Modules/Enhance/Common/EnhanceImages.h"
#include "Common/Utilities/DigitsOnlyInt.h"
#include "Common/Utilities/Units.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"

void EnhanceCell::awakeFromNib() {
    setCornerRadius(*previewImageView, 20);
    fileSizeLabel->setFont(R::font::golosTextRegular(16));
    insertEnhanceBlur(*blurView, 0.2);
    setCornerRadius(*blurView, 10);
    blurView->addTapGesture([weakSelf = weakAs<EnhanceCell>()] {
        const auto self = weakSelf.lock();
        if (self && self->downloadImageTapped) self->downloadImageTapped(self->previewImageView->image());
    });
}

void EnhanceCell::configure(const std::shared_ptr<EnhanceOrdersImages>& item) {
    item_ = item;
    // Set both ways, since a reused cell may have hidden its control for an earlier item.
    blurView->setHidden(item->isDownloaded);
    const auto bytes = digitsOnlyInt(item->size.value_or(""));
    // A size that yields no number shows as 0.0KB.
    fileSizeLabel->setText(bytes ? Units{static_cast<std::uint64_t>(*bytes)}.readableSize() : "0.0KB");
    previewImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    loadEnhanceImage(previewImageView, item->url);
}

void EnhanceCell::markDownloaded() {
    isDownloaded = true;
    blurView->setHidden(true);
}
