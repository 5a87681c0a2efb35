/*
 * Hands the result screen its pictures and carries out its saves. The module input fills the
 * fields before viewIsReady passes them to the view; later the view asks for the cached full image
 * and gives it back to be saved. Callbacks hold the view or presenter weakly, so pending work does
 * not keep a closed screen alive.
 */
#include "Assemblys/Modules/EnhanceResult/EnhanceResultPresenter.h"

#include "Assemblys/Modules/Enhance/Common/EnhanceImages.h"
#include "Resources/R.h"
#include "UIKit/UIViewController.h"

void EnhanceResultPresenter::viewIsReady() {
    const auto shown = view.lock();
    if (!shown) return;
    if (const auto controller = std::dynamic_pointer_cast<UIViewController>(shown)) controller->setTitle("EnhanceResult");
    shown->setMode(isPreview);
    shown->showPreviewImage(previewImage);
    shown->showImage(imageURL);
    // The url and the before photo are copied into the callbacks, which therefore need no
    // presenter. The comparison waits for the download, as it needs both pictures.
    ImagePromise(platform::Context::main(),
                 [weakView = view, url = afterImage](const auto& resolve, const auto& reject) {
                     if (const auto target = weakView.lock()) target->downloadAfterImage(url, resolve, reject);
                 })
        .then([weakView = view, before = beforeImage](const std::shared_ptr<UIImage>& after) {
            if (const auto target = weakView.lock()) target->showComparison(after, before);
        });
}

void EnhanceResultPresenter::cachedResultImage(const ImagePromise::Resolve& resolve,
                                               const ImagePromise::Reject& reject) const {
    // The url from the polling screen wins; when it is empty, the one from the list is used.
    cachedFullImage(afterImage.empty() ? imageURL : afterImage, resolve, reject);
}

void EnhanceResultPresenter::saveImage(std::shared_ptr<UIImage> image, std::function<void()> completion) {
    imageService->saveImage(std::move(image))
        .then([weakView = view, completion = std::move(completion)](bool saved) {
            // The HUD covers the screen and takes its touches, so a save the library neither confirmed nor refused
            // takes it down too, without the completion.
            if (const auto shown = weakView.lock()) shown->progressHUD()->dismiss();
            if (saved) completion();
        })
        .catch_([weakSelf = weak_from_this()](const platform::Error&) {
            // The strong reference keeps the presenter and its router alive until the alert has
            // been requested.
            const auto self = weakSelf.lock();
            if (!self) return;
            if (const auto shown = self->view.lock()) shown->progressHUD()->dismiss();
            self->router->showSettingsAlert(R::string("saving.image.error.title"),
                                            R::string("saving.image.error.sub.title"), openAppSettingsPage);
        });
}
