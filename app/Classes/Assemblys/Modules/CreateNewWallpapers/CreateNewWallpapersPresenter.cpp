/*
 * Turns a prompt into a wallpaper order in two requests: one creates the order and yields its
 * identifier, the next fetches the order by that identifier. The controller starts the first and
 * hands its reply back here; the second is chained here and ends at the router. A failure or an
 * incomplete reply after that hand-over leads to hiding the progress.
 */
#include "Assemblys/Modules/CreateNewWallpapers/CreateNewWallpapersPresenter.h"

#include "Common/Network/MapResponse.h"
#include "Common/Network/Providers.h"
#include "Common/Network/RequestValues.h"

Promise<std::shared_ptr<CreateNewWallpaperResponse>> CreateNewWallpapersPresenter::createWallpaper(
    const std::string& prompt) {
    return Promise<std::shared_ptr<CreateNewWallpaperResponse>>(
               performRequest<CreateNewWallpaperResponse>(
                   apiProvider(), ServerAPI::createNewWallpaper(CreateNewWallpaperRequest{
                                      .device_id = deviceIdentifier(), .prompt = prompt, .count = imageCount})))
        .timeout(requestTimeout);
}

void CreateNewWallpapersPresenter::wallpaperCreated(const CreateNewWallpaperResponse& reply) {
    // A reply can be decoded and still carry no identifier; without one there is nothing to fetch.
    if (!reply.text2img_id) {
        stopHere();
        return;
    }
    loadWallpaperInfo(*reply.text2img_id)
        .then([presenter = weak_from_this()](const std::shared_ptr<WallpaperOrderInfoResponse>& info) {
            if (const auto self = presenter.lock()) self->wallpaperInfoLoaded(*info);
        })
        .catch_([presenter = weak_from_this()](const platform::Error&) {
            if (const auto self = presenter.lock()) self->stopHere();
        });
}

Promise<std::shared_ptr<WallpaperOrderInfoResponse>> CreateNewWallpapersPresenter::loadWallpaperInfo(
    const std::string& text2imgId) {
    return Promise<std::shared_ptr<WallpaperOrderInfoResponse>>(
               performRequest<WallpaperOrderInfoResponse>(
                   apiProvider(), ServerAPI::loadWallpaperInfo(LoadWallpaperInfoRequest{
                                      .text2img_id = text2imgId, .device_id = deviceIdentifier()})))
        .timeout(requestTimeout);
}

// The waiting screen opens over this one, whose progress stays underneath: the waiting screen's own way back leaves
// both.
void CreateNewWallpapersPresenter::wallpaperInfoLoaded(const WallpaperOrderInfoResponse& reply) {
    // The same check for the second reply: the waiting screen is opened only with an order to
    // show.
    if (!reply.text2img) {
        stopHere();
        return;
    }
    router->openGenerationTime(reply.text2img);
}

void CreateNewWallpapersPresenter::stopHere() const {
    // The view may already have gone, in which case there is no progress to hide.
    if (const auto shown = view.lock()) shown->hideProgress();
}
