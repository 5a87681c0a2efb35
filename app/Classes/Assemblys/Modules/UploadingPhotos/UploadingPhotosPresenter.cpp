/*
 * Runs the upload from the first photo request to the screen that follows. startUpload sends one
 * request per image and joins them in a dispatch group, whose completion calls finishUpload. That
 * sends the closing request, and its reply or failure decides between moving on, an alert and
 * going back. The photos and the order id must be set before startUpload, and elapsedUpload and
 * uploadingIsCancel carry the state between the callbacks.
 */
#include "Assemblys/Modules/UploadingPhotos/UploadingPhotosPresenter.h"

#include "Common/Network/MapResponse.h"
#include "Common/Network/Providers.h"
#include "Common/Network/RequestValues.h"
#include "Dispatch/DispatchGroup.h"
#include "Resources/R.h"
#include "UIKit/UIView.h"
#include "UIKit/UIViewController.h"

namespace {
constexpr double photoUploadTimeout = 25;
constexpr double finishTimeout = 4;
constexpr double progressAnimationDuration = 0.3;

// Puts the separator before a line only once there is text, so "Blurry" and "Too dark" give
// "Blurry\nToo dark" with no newline at either end.
std::string joinedLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const auto& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    return joined;
}
}  // namespace

void UploadingPhotosPresenter::startUpload() {
    if (const auto controller = std::dynamic_pointer_cast<UIViewController>(view.lock())) {
        controller->setTitle("UploadingPhotos");
    }
    const auto count = static_cast<int>(images.size());
    if (const auto shown = view.lock()) shown->showCount(count);
    setElapsedUpload(count);

    // Each enter is paired with one leave, on success or on failure, or the completion would not
    // run. With no images nothing enters, and the finish step follows directly.
    DispatchGroup group;
    for (std::size_t position = 1; position <= images.size(); ++position) {
        group.enter();
        uploadPhoto(position)
            .then([weakSelf = weak_from_this(), group](const std::shared_ptr<UploadingPhotosResponse>&) mutable {
                // The count drops before leave, so the bar is updated ahead of the finish step. A
                // failure skips this: if two of five fail, the count ends at 2.
                if (const auto self = weakSelf.lock()) self->setElapsedUpload(self->elapsedUpload - 1);
                group.leave();
            })
            .catch_([group](const platform::Error&) mutable { group.leave(); });
    }
    // The completion keeps the presenter until every upload has ended, even after the screen has gone.
    group.notify(DispatchQueue::main(), [self = shared_from_this()] { self->finishUpload(); });
}

// Positions start at 1, so position 1 sends images[0] under the number "1"; 0 would index out of
// range. The timeout makes an unanswered upload fail, which lets the group complete.
Promise<std::shared_ptr<UploadingPhotosResponse>> UploadingPhotosPresenter::uploadPhoto(std::size_t position) const {
    UploadOnePhotoRequest request{deviceIdentifier(), order_id, std::to_string(position), images[position - 1]};
    return Promise<std::shared_ptr<UploadingPhotosResponse>>(
               performRequest<UploadingPhotosResponse>(apiProvider(), ServerAPI::uploadOnePhoto(std::move(request))))
        .timeout(photoUploadTimeout);
}

void UploadingPhotosPresenter::setElapsedUpload(int count) {
    elapsedUpload = count;
    const auto shown = view.lock();
    if (!shown) return;
    // Five photos start the bar at 0.2, and successes move it to 0.25, 0.33, 0.5 and 1. Zero is
    // handled apart to avoid dividing by it.
    const float progress = count == 0 ? 1.0f : static_cast<float>(1.0 / count);
    UIView::animate(progressAnimationDuration, [shown, progress] { shown->setProgress(progress); });
}

void UploadingPhotosPresenter::finishUpload() {
    // Cancelled uploads leave the group too, so its completion still arrives here after a cancel.
    if (uploadingIsCancel) return;
    Promise<std::shared_ptr<UploadingPhotosResponse>>(
        performRequest<UploadingPhotosResponse>(apiProvider(),
                                                ServerAPI::checkUploadedPhoto({order_id, deviceIdentifier()})))
        .timeout(finishTimeout)
        .then([weakSelf = weak_from_this()](const std::shared_ptr<UploadingPhotosResponse>& reply) {
            // The weak reference lets the presenter go while the request runs; a late reply then
            // does nothing.
            if (const auto self = weakSelf.lock()) self->handleFinishReply(*reply);
        })
        .catch_([weakSelf = weak_from_this()](const platform::Error&) {
            if (const auto self = weakSelf.lock()) self->showUploadError();
        });
}

// An order id wins over errors in the same reply, and the replied id is passed on, not the stored
// one.
void UploadingPhotosPresenter::handleFinishReply(const UploadingPhotosResponse& reply) {
    if (reply.order_id) {
        router->openUploadSettings(*reply.order_id);
    } else if (reply.errors) {
        router->showAlertWithHandler(joinedLines(*reply.errors), "", [weakSelf = weak_from_this()] {
            if (const auto self = weakSelf.lock()) self->closeAfterError();
        });
    } else {
        router->close();
    }
}

void UploadingPhotosPresenter::showUploadError() {
    const auto text = R::string("uploading.photos.something.wrong.sub.title");
    router->showAlertWithHandler(text, text, [weakSelf = weak_from_this()] {
        if (const auto self = weakSelf.lock()) self->closeAfterError();
    });
}

void UploadingPhotosPresenter::closeAfterError() { router->close(); }

void UploadingPhotosPresenter::cancelUpload() {
    // Only the photo uploads are stopped; other requests of the shared session go on.
    apiProvider().session()->getTasksWithCompletionHandler(
        [](const URLSession::TaskList&, const URLSession::TaskList& uploadTasks) {
            for (const auto& task : uploadTasks) task->cancel();
        });
    // Read by finishUpload once the group empties.
    uploadingIsCancel = true;
    router->close();
}
