/*
 * Shows the upload's count and progress and passes the cancel tap to the presenter. Loading the
 * view starts the upload, and the presenter then reports back through showCount and setProgress.
 */
#include "Assemblys/Modules/UploadingPhotos/View/UploadingPhotosViewController.h"

#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"

void UploadingPhotosViewController::viewDidLoad() {
    setUpInterface();
    // Held weakly, since the controller owns the button and a strong capture would form a cycle.
    cancelButton->onTap([weakSelf = weakAs<UploadingPhotosViewController>()] {
        if (const auto self = weakSelf.lock()) self->output->cancelUpload();
    });
    // Comes last because it calls showCount before it returns.
    output->startUpload();
}

void UploadingPhotosViewController::setUpInterface() {
    titleLabel->setText(R::string("uploading.photos.title"));
    titleLabel->setFont(R::font::golosTextBold(24));
    totalUploadedCountLabel->setFont(R::font::golosTextMedium(14));
    setCornerRadius(*cancelButton, 10);
    cancelButton->setTitle(R::string("uploading.photos.cancel.button.title"), UIControl::State::normal);
    cancelButton->titleLabel()->setFont(R::font::golosTextMedium(16));
}

void UploadingPhotosViewController::showCount(int count) {
    totalUploadedCountLabel->setText(R::format("uploading.photos.count.title", count));
}

void UploadingPhotosViewController::setProgress(float progress) { progressView->setProgress(progress, true); }
