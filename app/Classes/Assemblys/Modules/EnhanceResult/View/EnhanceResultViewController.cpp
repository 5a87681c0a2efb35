/*
 * Shows either a picked photo or an enhanced result and turns taps into calls on output. The mode
 * given to setMode decides what the download and share views do from then on. In result mode the
 * picture comes through showImage, alone, or through showComparison, with the before and after
 * labels. Download and share first ask output for the cached result image and act when that
 * promise settles. Tap, picker and promise callbacks hold the controller or output weakly, so an
 * answer that comes after the screen has gone does nothing.
 */
#include "Assemblys/Modules/EnhanceResult/View/EnhanceResultViewController.h"

#include "Assemblys/Modules/Enhance/Common/EnhanceBlur.h"
#include "Assemblys/Modules/Enhance/Common/EnhanceImages.h"
#include "Assemblys/Modules/Enhance/Common/SinglePhotoPicker.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Common/Views/SlidableImage/SlidableImage.h"
#include "ImageCache/RemoteImageLoader.h"
#include "Resources/R.h"

// Reports ready last, so whatever output calls back, such as setMode, finds the views styled and
// the taps wired.
void EnhanceResultViewController::viewDidLoad() {
    setupInterface();
    // The controller keeps the button and the button keeps this closure, so a strong capture would
    // form a cycle and neither would be freed.
    closeButton->onTap([weakSelf = weakAs<EnhanceResultViewController>()] {
        if (const auto self = weakSelf.lock()) self->output->close();
    });
    downloadView->addTapGesture([weakSelf = weakAs<EnhanceResultViewController>()] {
        if (const auto self = weakSelf.lock()) self->nextOrDownloadTapped();
    });
    shareView->addTapGesture([weakSelf = weakAs<EnhanceResultViewController>()] {
        if (const auto self = weakSelf.lock()) self->anotherOrShareTapped();
    });
    output->viewIsReady();
}

// Sets what both modes share; the texts of the title, download and share labels depend on the mode
// and are left to setMode.
void EnhanceResultViewController::setupInterface() {
    titleLabel->setFont(R::font::golosTextDemiBold(21));
    setCornerRadius(*childView, 20);
    childView->setClipsToBounds(true);
    setCornerRadius(*beforeView, 10);
    beforeTitleLabel->setText(R::string("enhance.result.before.title"));
    beforeTitleLabel->setFont(R::font::golosTextRegular(16));
    setCornerRadius(*afterView, 10);
    afterTitleLabel->setText(R::string("enhance.result.after.title"));
    afterTitleLabel->setFont(R::font::golosTextRegular(16));
    setCornerRadius(*downloadView, 10);
    downloadTitleLabel->setFont(R::font::golosTextMedium(16));
    setCornerRadius(*shareView, 10);
    shareTitleLabel->setFont(R::font::golosTextMedium(16));
}

void EnhanceResultViewController::setMode(bool preview) {
    // Read at each tap by nextOrDownloadTapped and anotherOrShareTapped, so the labels set below
    // and the actions behind them change together.
    isPreview = preview;
    titleLabel->setText(R::string(preview ? "enhance.preview.title" : "enhance.result.title"));
    beforeView->setHidden(preview);
    afterView->setHidden(preview);
    // In result mode this view stays hidden until showImage reveals it; showComparison leaves it
    // hidden.
    previewImageView->setHidden(!preview);
    downloadImageView->setHidden(preview);
    downloadTitleLabel->setText(
        R::string(preview ? "enhance.preview.next.button.title" : "photo.preview.download.button.title"));
    shareTitleLabel->setText(
        R::string(preview ? "enhance.preview.another.photo.button.title" : "enhance.result.share.button.title"));
}

void EnhanceResultViewController::showPreviewImage(std::shared_ptr<UIImage> image) {
    previewImageView->setImage(std::move(image));
}

void EnhanceResultViewController::showImage(const std::string& url) {
    // A url that cannot be parsed leaves every view as it was.
    if (!URL::fromString(url)) return;
    previewImageView->setHidden(false);
    childView->bringSubviewToFront(previewImageView);
    beforeView->setHidden(true);
    afterView->setHidden(true);
    loadEnhanceImage(previewImageView, url);
}

void EnhanceResultViewController::downloadAfterImage(const std::string& url, const ImagePromise::Resolve& resolve,
                                                     const ImagePromise::Reject& reject) {
    const auto target = URL::fromString(url);
    // Rejecting lets the caller's promise settle although no load is started.
    if (!target) return reject(imageNotFound());
    RemoteImageLoader::shared().retrieveImage(*target, enhanceImageLoadOptions(*previewImageView),
                                              [resolve, reject](const ImageLoadResult& result) {
                                                  if (const auto* loaded = std::get_if<RetrievedImage>(&result)) {
                                                      resolve(loaded->image);
                                                  } else {
                                                      // std::get throws if the result holds another type,
                                                      // so a further alternative in ImageLoadResult would
                                                      // need its own branch.
                                                      reject(std::get<ImageLoadError>(result));
                                                  }
                                              });
}

void EnhanceResultViewController::showComparison(std::shared_ptr<UIImage> afterImage,
                                                 std::shared_ptr<UIImage> beforeImage) {
    auto comparison =
        SlidableImage::make(childView->bounds(), std::move(afterImage), std::move(beforeImage), R::image::enhanceSlider());
    // Index 0 puts the comparer beneath the other subviews of childView, so it covers none of
    // them.
    childView->insertSubview(comparison, 0);
    // Otherwise constraints made from the initial frame would compete with the four edge
    // constraints below.
    comparison->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({comparison->leadingAnchor().constraintEqualTo(childView->leadingAnchor()),
                                  comparison->trailingAnchor().constraintEqualTo(childView->trailingAnchor()),
                                  comparison->topAnchor().constraintEqualTo(childView->topAnchor()),
                                  comparison->bottomAnchor().constraintEqualTo(childView->bottomAnchor())});
    insertEnhanceBlur(*beforeView, 0.1);
    insertEnhanceBlur(*afterView, 0.1);
    comparison->didMoveSlider = [weakSelf = weakAs<EnhanceResultViewController>()](CGFloat position) {
        if (const auto self = weakSelf.lock()) self->fadeLabels(position);
    };
    // Held weakly because the view tree owns the comparer; comparer() gives null once it has been
    // freed.
    comparer_ = comparison;
}

// On a childView 320 wide, a handle at 80 gives the before label 80 / 300, about 0.27, and the
// after label 1; at 240 they get 1 and 1 - 240 / 320 = 0.25. The exact middle takes the first
// branch: 160 / 300, about 0.53.
void EnhanceResultViewController::fadeLabels(CGFloat handlePosition) {
    const CGFloat width = childView->bounds().width();
    if (handlePosition <= width * 0.5) {
        beforeView->setAlpha(handlePosition / (width - 20));
        afterView->setAlpha(1);
    } else {
        beforeView->setAlpha(1);
        afterView->setAlpha(1 - handlePosition / width);
    }
}

void EnhanceResultViewController::nextOrDownloadTapped() {
    if (isPreview) {
        // An empty image is not sent on, so Next does nothing until there is a picture.
        if (const auto image = previewImageView->image(); image && !image->isEmpty()) output->openUpload(image);
        return;
    }
    // Shown before the lookup starts, so it already covers the wait for the image.
    hud->show(view());
    ImagePromise([weakOutput = std::weak_ptr(output)](const auto& resolve, const auto& reject) {
        if (const auto presenter = weakOutput.lock()) presenter->cachedResultImage(resolve, reject);
    })
        .then([weakSelf = weakAs<EnhanceResultViewController>()](const std::shared_ptr<UIImage>& image) {
            if (const auto self = weakSelf.lock()) self->output->saveImage(image, [] {});
        })
        .catch_([weakSelf = weakAs<EnhanceResultViewController>()](const platform::Error&) {
            // A failed lookup leaves nothing to save, so the HUD is taken down here.
            if (const auto self = weakSelf.lock()) self->hud->dismiss();
        });
}

void EnhanceResultViewController::anotherOrShareTapped() {
    if (isPreview) {
        presentSinglePhotoPicker(*this, sharedAs<EnhanceResultViewController>());
        return;
    }
    // Taken before the lookup, so the fallback shares what was shown at the tap even if the
    // picture changes meanwhile.
    const auto shownAtTap = previewImageView->image();
    ImagePromise([weakOutput = std::weak_ptr(output)](const auto& resolve, const auto& reject) {
        if (const auto presenter = weakOutput.lock()) presenter->cachedResultImage(resolve, reject);
    })
        .then([weakOutput = std::weak_ptr(output)](const std::shared_ptr<UIImage>& image) {
            if (const auto presenter = weakOutput.lock()) presenter->share(image);
        })
        .catch_([weakOutput = std::weak_ptr(output), shownAtTap](const platform::Error&) {
            const auto presenter = weakOutput.lock();
            if (presenter && shownAtTap) presenter->share(shownAtTap);
        });
}

void EnhanceResultViewController::didFinishPicking(PHPickerViewController& picker, std::vector<PHPickerResult> results) {
    // Cancelling also arrives here, with no results, so the picker is dismissed before they are
    // looked at.
    picker.dismiss(true);
    loadPickedPhotos(
        results,
        [weakSelf = weakAs<EnhanceResultViewController>()](std::shared_ptr<UIImage> image) {
            // The new photo is kept only in the view, and Next later reads it from there.
            if (const auto self = weakSelf.lock()) self->previewImageView->setImage(std::move(image));
        },
        [weakSelf = weakAs<EnhanceResultViewController>()](const PickedPhotoRefusal& refusal) {
            if (const auto self = weakSelf.lock()) self->output->pickedPhotoRefused(refusal);
        });
}
