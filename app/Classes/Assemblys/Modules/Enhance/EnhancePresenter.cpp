/*
 * Keeps a reversed snapshot of the upload service's list and passes save requests to the image
 * service. viewIsReady takes the first snapshot; ordersLoaded takes another and reloads the view
 * only when the list changed. A save ends in its completion on success, or in an alert leading to
 * the app's settings on an error.
 */
#include "Assemblys/Modules/Enhance/EnhancePresenter.h"

#include "Resources/R.h"
#include "UIKit/UIViewController.h"

void EnhancePresenter::viewIsReady() {
    if (const auto controller = std::dynamic_pointer_cast<UIViewController>(view.lock())) controller->setTitle("Enhance");
    items_ = reversedServiceList();
}

void EnhancePresenter::ordersLoaded(bool changed) {
    if (!changed) return;
    items_ = reversedServiceList();
    if (const auto shown = view.lock()) shown->reload();
}

void EnhancePresenter::saveImage(std::shared_ptr<UIImage> image, std::function<void()> completion) {
    imageService->saveImage(std::move(image))
        .then([completion = std::move(completion)](bool saved) {
            if (saved) completion();
        })
        .catch_([weakSelf = weak_from_this()](const platform::Error&) {
            if (const auto self = weakSelf.lock()) {
                self->router->showSettingsAlert(R::string("saving.image.error.title"),
                                                R::string("saving.image.error.sub.title"), openAppSettingsPage);
            }
        });
}

std::vector<std::shared_ptr<EnhanceOrdersImages>> EnhancePresenter::reversedServiceList() const {
    auto list = uploadService->enhanceOrders();
    // The vector is new but its pointers are shared: [a, b, c] becomes [c, b, a] with the same
    // items, so a flag set on one is seen through both lists.
    return {list.rbegin(), list.rend()};
}
