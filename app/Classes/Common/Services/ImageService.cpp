/*
 * Saves images to the photo library along two paths that share one helper. saveImage chains the
 * access request, the library change and the review request through nested callbacks, settling its
 * promise from inside them; multiSaveImage goes straight to the change and reports through its
 * callback.
 */
#include "Common/Services/ImageService.h"

#include "Common/Services/ImageHelperError.h"
#include "Common/Utilities/ReviewRequest.h"
#include "Core/Log.h"
#include "Dispatch/DispatchQueue.h"
#include "Photos/PHAssetChangeRequest.h"
#include "Photos/PHPhotoLibrary.h"

namespace {
void saveToLibrary(const std::shared_ptr<UIImage>& image, PHPhotoLibrary::ChangeCompletion completion) {
    // The library accepts asset requests only inside a change block. The block may run after the
    // caller has returned, so it holds its own shared pointer to the image.
    PHPhotoLibrary::shared().performChanges([image] { PHAssetChangeRequest::creationRequestForAsset(image); },
                                            std::move(completion));
}
}  // namespace

Promise<bool> ImageService::saveImage(std::shared_ptr<UIImage> image) {
    // The completion holds the service weakly: a service released before the library answers asks for no review.
    return Promise<bool>([weakService = weak_from_this(), image](auto resolve, auto reject) {
        PHPhotoLibrary::requestAuthorization(
            PHAccessLevel::addOnly, [weakService, image, resolve, reject](PHAuthorizationStatus status) {
                // Every status but authorized ends here, before any change is asked of the
                // library.
                if (status != PHAuthorizationStatus::authorized) {
                    reject(ImageHelperError::noPermission());
                    return;
                }
                saveToLibrary(image,
                              [weakService, resolve, reject](bool success, std::optional<platform::Error> error) {
                                  if (error) reject(*error);
                                  resolve(success);
                                  if (const auto service = weakService.lock()) service->requestReviewOnce();
                              });
            });
    });
}

void ImageService::requestReviewOnce() {
    // Relies on the defaults registered at launch: without a stored value or a default for
    // isRated, this read stops the app.
    if (config_->value<bool>(AppConfigKey::isRated)) return;
    // The library calls its completions on a queue of its own, while scenes belong to the main
    // thread.
    DispatchQueue::main().async([] { requestReviewInActiveScene(); });
    // Set once the request is queued, without waiting for it to run, so the next save returns at
    // the check above.
    config_->setValue(true, AppConfigKey::isRated);
}

void ImageService::multiSaveImage(std::shared_ptr<UIImage> image, std::function<void(bool)> completion) {
    saveToLibrary(image, [completion = std::move(completion)](bool success, std::optional<platform::Error> error) {
        platform::Console::print("MULTI SAVE " + std::string(success ? "true" : "false") + " " +
                                 (error ? error->description() : std::string("nil")));
        completion(success);
    });
}
