/*
 * Prepares the example rows and keeps the order id that the view later passes on with the photos.
 * When no id was given, viewIsReady requests a new order and orderCreated stores the id from the
 * reply. clearOrderPhotos sends whatever id is held at that moment, so a call made before the
 * creation reply names no order.
 */
#include "Assemblys/Modules/UploadPhotos/UploadPhotosPresenter.h"

#include "Common/Network/MapResponse.h"
#include "Common/Network/Providers.h"
#include "Common/Network/RequestValues.h"
#include "Resources/R.h"
#include "UIKit/UIViewController.h"

namespace {
// Applies to the creation and the clearing alike.
constexpr double orderStepTimeout = 4;
}  // namespace

void UploadPhotosPresenter::viewIsReady() {
    if (const auto controller = std::dynamic_pointer_cast<UIViewController>(view.lock())) {
        controller->setTitle("UploadPhotos");
    }
    items = {
        {true,
         R::string("upload.photos.good.example.sub.title"),
         {R::image::firstGood(), R::image::secondGood(), R::image::lastGood()}},
        {false,
         R::string("upload.photos.bad.example.sub.title"),
         {R::image::firstBad(), R::image::secondBad(), R::image::lastBad()}},
    };
    // An id given through setOrderId must survive, so no second order is created over it.
    if (order_id.empty()) createOrder();
}

// A failed or late creation leaves the id empty, with no message.
void UploadPhotosPresenter::createOrder() {
    Promise<std::shared_ptr<NewOrderResponse>>(
        performRequest<NewOrderResponse>(apiProvider(), ServerAPI::newOrder({deviceIdentifier()})))
        .timeout(orderStepTimeout)
        .then([weakSelf = weak_from_this()](const std::shared_ptr<NewOrderResponse>& reply) {
            // The screen may be closed before the reply arrives; the presenter is then gone and
            // the reply is dropped.
            if (const auto self = weakSelf.lock()) self->orderCreated(*reply);
        });
}

void UploadPhotosPresenter::orderCreated(const NewOrderResponse& reply) {
    // A reply without an id leaves the current value untouched.
    if (reply.order_id) order_id = *reply.order_id;
}

// Its reply and its failure are both of no interest.
void UploadPhotosPresenter::clearOrderPhotos() {
    Promise<std::shared_ptr<UploadingPhotosResponse>>(
        performRequest<UploadingPhotosResponse>(apiProvider(),
                                                ServerAPI::clearOrderPhotos({order_id, deviceIdentifier()})))
        .timeout(orderStepTimeout);
}
