/*
 * Fixed styling is applied once when the nib loads, while everything that depends on the option is
 * set again on each configure, so a reused cell shows nothing of its former row.
 */
#include "Assemblys/Modules/UploadSettings/Common/UploadSettingsCell.h"

#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"

void UploadSettingsCell::awakeFromNib() {
    setCornerRadius(*childView, 10);
    titleLabel->setFont(R::font::golosTextMedium(18));
}

void UploadSettingsCell::configure(const UploadSettingsItem& item) {
    childView->setBackgroundColor(colorWithHex(item.isSelected ? "FFE100" : "F4F4F4"));
    checkmarkView->setImage(item.isSelected ? R::image::settingsSelectedMark() : R::image::settingsUnselectedMark());
    titleLabel->setText(item.title);
}
