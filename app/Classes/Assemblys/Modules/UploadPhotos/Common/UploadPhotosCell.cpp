/*
 * Dresses an example row in two stages: awakeFromNib sets the fonts, corners and note text that
 * the rows share, and configure fills in what differs, so it can run again on a reused cell.
 */
#include "Assemblys/Modules/UploadPhotos/Common/UploadPhotosCell.h"

#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"

void UploadPhotosCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    titleLabel->setFont(R::font::golosTextMedium(16));
    subLabel->setFont(R::font::golosTextRegular(12));
    setCornerRadius(*questionView, 20);
    questionTitleLabel->setText(R::string("upload.photos.example.sub.title"));
    questionTitleLabel->setFont(R::font::golosTextRegular(12));
}

void UploadPhotosCell::configure(bool isGood, const std::string& subText,
                                 const std::vector<std::shared_ptr<UIImage>>& images) {
    markImageView->setImage(isGood ? R::image::goodMark() : R::image::badMark());
    titleLabel->setText(isGood ? R::string("upload.photos.good.example.title")
                               : R::string("upload.photos.bad.example.title"));
    subLabel->setText(subText);
    questionView->setHidden(isGood);
    // Walks the views, not the images, so a reused cell keeps no old picture: with three views and
    // two images, the third view is emptied. Surplus images are ignored.
    for (std::size_t index = 0; index < imagesView.size(); ++index) {
        imagesView[index]->setImage(index < images.size() ? images[index] : nullptr);
    }
}
