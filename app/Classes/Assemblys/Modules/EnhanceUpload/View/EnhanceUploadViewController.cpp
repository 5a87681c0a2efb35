/*
 * Fills the waiting screen's texts on load and switches them once, when the upload gives way to
 * the enhancement. The screen decides nothing itself: it reports loading and the back tap to its
 * output, which calls back through the two show methods.
 */
#include "Assemblys/Modules/EnhanceUpload/View/EnhanceUploadViewController.h"

#include "Common/Views/Extensions/UIViewAnimations.h"
#include "Resources/R.h"

void EnhanceUploadViewController::viewDidLoad() {
    setupInterface();
    // The button belongs to this screen, so a strong capture would make a cycle and keep both
    // alive.
    backButton->onTap([weakSelf = weakAs<EnhanceUploadViewController>()] {
        if (const auto self = weakSelf.lock()) self->output->didTapBack();
    });
    output->viewIsReady();
}

void EnhanceUploadViewController::setupInterface() {
    backTitleLabel->setText(R::string("enhance.back.button.title"));
    backTitleLabel->setFont(R::font::golosTextDemiBold(21));
    titleLabel->setText(R::string("enhance.upload.title"));
    titleLabel->setFont(R::font::golosTextDemiBold(21));
    progressTitleLabel->setText(R::string("enhance.upload.sub.title"));
    progressTitleLabel->setFont(R::font::golosTextMedium(14));
}

void EnhanceUploadViewController::showBackgroundImage(std::shared_ptr<UIImage> image) {
    backgroundImageView->setImage(std::move(image));
}

void EnhanceUploadViewController::showGenerating() {
    titleLabel->setText(R::string("enhance.upload.generate.magic.title"));
    progressTitleLabel->setText(R::string("enhance.upload.generate.magic.progress.title"));
    // Half is a fixed mark for the second stage, not a measured share.
    progressView->setProgress(0.5, true);
    addFadeTransition(*view(), 0.4);
}
