#include "Assemblys/Modules/Main/MainPresenter.h"

#include <algorithm>

#include "UIKit/UIViewController.h"

void MainPresenter::viewIsReady() {
    if (const auto controller = std::dynamic_pointer_cast<UIViewController>(view.lock())) controller->setTitle("Main");
    showServiceOrders();
}

void MainPresenter::showServiceOrders() {
    orders_ = uploadService->ordersPack();
    std::reverse(orders_.begin(), orders_.end());
    if (const auto shown = view.lock()) shown->reload();
}

// The options load beside the refresh, neither waiting for the other; a refresh that fails or outlasts its timeout
// leaves the rows as they are, without a word.
void MainPresenter::refreshOrders() {
    Promise<bool>([service = uploadService](auto resolve, auto) {
        try {
            service->ensureLoaded();
        } catch (...) {
        }
        resolve(true);
    });
    Promise<bool>([service = uploadService](auto resolve, auto reject) { service->refreshOrdersPack(resolve, reject); })
        .timeout(refreshTimeout)
        .then([weakSelf = weak_from_this()](bool changed) {
            if (const auto self = weakSelf.lock()) self->ordersLoaded(changed);
        });
}

void MainPresenter::ordersLoaded(bool changed) {
    if (changed) showServiceOrders();
}

// Statuses are compared as the server writes them. A finished order has no order info and opens its gallery, as
// does any status the list does not route otherwise.
void MainPresenter::didSelectOrder(int row) {
    if (row < 0 || row >= static_cast<int>(orders_.size())) return;
    const auto& order = orders_[row];
    const auto status = order.orderInfo ? order.orderInfo->status : std::nullopt;
    if (status == "error_upload_again") {
        router->openUploadPhotos(order.order_id);
    } else if (status == "process" || status == "selected") {
        // A submitted order waits in the server's queue before it is processed: both wait on the waiting screen.
        router->openGenerationTime(order.orderInfo);
    } else if (status == "uploading") {
        router->openUploadSettings(order.order_id);
    } else {
        router->openPackPreview(order.items, order.title);
    }
}
