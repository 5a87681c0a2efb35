/*
 * Shows the list the upload service already holds as soon as the view is ready, then reads it
 * again whenever a refresh reports a change.
 */
#include "Assemblys/Modules/Wallpapers/WallpapersPresenter.h"

#include "UIKit/UIViewController.h"

void WallpapersPresenter::viewIsReady() {
    if (const auto controller = std::dynamic_pointer_cast<UIViewController>(view.lock())) {
        controller->setTitle("Wallpapers");
    }
    showServiceList();
}

// A refresh that fails or runs out of time changes nothing and shows nothing.
void WallpapersPresenter::refreshOrders() {
    using Refresh = Promise<bool>;
    // The service is captured by itself and the presenter only weakly, so a pending refresh does
    // not keep a closed screen's presenter alive.
    Refresh([service = uploadService](const Refresh::Resolve& resolve, const Refresh::Reject& reject) {
        service->refreshWallpaperOrders(resolve, reject);
    })
        .timeout(refreshTimeout)
        .then([presenter = weak_from_this()](bool changed) {
            if (const auto self = presenter.lock()) self->ordersLoaded(changed);
        });
}

void WallpapersPresenter::ordersLoaded(bool changed) {
    if (changed) showServiceList();
}

void WallpapersPresenter::showServiceList() {
    const auto images = uploadService->wallpaperOrdersInfo();
    // Reversed copy: service order a, b, c is shown as c, b, a.
    wallpapers.assign(images.rbegin(), images.rend());
    if (const auto shown = view.lock()) shown->reload(wallpapers);
}
