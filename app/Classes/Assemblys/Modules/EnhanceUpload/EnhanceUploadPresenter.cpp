/*
 * Encodes the background photo, sends it, and hands the id from the reply to a polling promise
 * that ends in a url for the router. viewIsReady starts the chain, so setBackgroundImage has to
 * come before it or the default image is used. The view is held weakly but the callbacks hold the
 * presenter strongly, so pending work does not depend on the screen.
 */
#include "Assemblys/Modules/EnhanceUpload/EnhanceUploadPresenter.h"

#include "Assemblys/Modules/Enhance/Common/EnhanceImages.h"
#include "Common/Network/MapResponse.h"
#include "Common/Network/Providers.h"
#include "Common/Network/RequestValues.h"
#include "Dispatch/DispatchQueue.h"
#include "UIKit/UIViewController.h"

void EnhanceUploadPresenter::viewIsReady() {
    const auto shown = view.lock();
    if (!shown) return;
    if (const auto controller = std::dynamic_pointer_cast<UIViewController>(shown)) controller->setTitle("EnhanceUpload");
    shown->showBackgroundImage(backgroundImage);
    // Quality runs from 0 to 1, so 0.5 trades detail for a smaller upload. When no JPEG can be
    // made, nothing is sent.
    auto data = UIImageJPEGRepresentation(*backgroundImage, 0.5);
    if (!data) return;
    uploadEnhanceImage(std::move(*data)).then([self = shared_from_this()](const auto& reply) {
        self->waitForEnhanceResult(*reply);
    });
}

void EnhanceUploadPresenter::didTapBack() {
    // Invalidated before the screens are popped, so an attempt on another thread can already see
    // that it should stop.
    token.invalidate();
    router->closeFlow();
}

Promise<std::shared_ptr<UploadEnhanceImageResponse>> EnhanceUploadPresenter::uploadEnhanceImage(JPEGData data) const {
    return Promise<std::shared_ptr<UploadEnhanceImageResponse>>(performRequest<UploadEnhanceImageResponse>(
                                                                    apiProvider(),
                                                                    ServerAPI::uploadEnhance(UploadEnhanceRequest{
                                                                        std::move(data), deviceIdentifier()})))
        .timeout(uploadTimeout);
}

Promise<std::shared_ptr<EnhanceCheckGenerationResponse>> EnhanceUploadPresenter::checkEnhanceOrder(
    const std::string& upscaleId) const {
    return Promise<std::shared_ptr<EnhanceCheckGenerationResponse>>(
               performRequest<EnhanceCheckGenerationResponse>(
                   apiProvider(),
                   ServerAPI::checkEnhanceOrderInfo(CheckEnhanceOrderInfoRequest{upscaleId, deviceIdentifier()})))
        .timeout(statusTimeout);
}

void EnhanceUploadPresenter::waitForEnhanceResult(const UploadEnhanceImageResponse& reply) {
    // Without an id there is no order to ask about, so the polling does not start.
    if (!reply.upscale_id) return;
    if (const auto shown = view.lock()) shown->showGenerating();
    // Copied, because the attempts run after this method has returned and the reply may be gone.
    const std::string upscaleId = *reply.upscale_id;
    // Each attempt blocks while it awaits a reply, hence the background context. Retry adds no
    // delay, because an attempt without an image has already waited statusAttemptWait before
    // rejecting: 150 of those wait 150 seconds in all, besides the requests.
    Promise<std::string>(platform::Context::background(), token,
                         [self = shared_from_this(), upscaleId](auto resolve, auto reject, const PromiseStatus& status) {
                             self->enhanceResultAttempt(upscaleId, statusAttemptWait, resolve, reject, status);
                         })
        .retry(maximumStatusAttempts, 0, [](int, const platform::Error&) { return true; })
        .then([self = shared_from_this()](const std::string& url) {
            self->router->openResult(self->backgroundImage, url);
        });
}

void EnhanceUploadPresenter::enhanceResultAttempt(const std::string& upscaleId, double wait,
                                                  const Promise<std::string>::Resolve& resolve,
                                                  const Promise<std::string>::Reject& reject,
                                                  const PromiseStatus& status) const {
    // Once the user has left, nothing more is asked and nothing is opened: the token is read before the request,
    // after its reply and after the wait.
    if (status.isCancelled()) return status.cancel();
    std::shared_ptr<EnhanceCheckGenerationResponse> reply;
    try {
        // Blocks this thread until the reply comes or statusTimeout passes; a failure surfaces as
        // an exception.
        reply = checkEnhanceOrder(upscaleId).await();
    } catch (const platform::Error& error) {
        reject(error);  // a failed request: the next attempt follows at once
        return;
    }
    if (status.isCancelled()) return status.cancel();
    // The url is read inside the block, so a reply that already has one is held back for the wait
    // too.
    DispatchQueue::global(QualityOfService::background)
        .asyncAfter(DispatchTime::now() + wait, [reply = std::move(reply), resolve, reject, status] {
            if (status.isCancelled()) return status.cancel();
            if (auto url = firstImageURL(*reply)) {
                resolve(std::move(*url));
            } else {
                reject(imageNotFound());
            }
        });
}

std::optional<std::string> EnhanceUploadPresenter::firstImageURL(const EnhanceCheckGenerationResponse& reply) {
    // Any level of the reply may be absent; that counts as no image yet, so the attempt rejects
    // and the polling can go on.
    if (!reply.upscale || !reply.upscale->results || !reply.upscale->results->imgs) return std::nullopt;
    const auto& images = *reply.upscale->results->imgs;
    if (images.empty() || !images.front()) return std::nullopt;
    return images.front()->url;
}
