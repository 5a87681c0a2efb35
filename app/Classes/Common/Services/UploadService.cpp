/*
 * Fills the shared lists from the server and keeps them current. A load function sends its
 * requests through send, which blocks until the mapped reply is there, and turns the replies into
 * a list. The builders append that list to the held one or put it in its place, while the
 * refreshers pass the load function to refresh, which publishes the difference and settles the
 * caller's promise. A load that throws or gives none leaves the held list as it was.
 */
#include "Common/Services/UploadService.h"

#include "Common/Network/MapResponse.h"
#include "Common/Network/Providers.h"
#include "Common/Network/RequestValues.h"
#include "Common/Services/ImageToolLists.h"
#include "Common/Services/OrderRows.h"
#include "Common/Services/UploadSettingsSections.h"

namespace {

// Counted for each request, not for each load: the three option requests in a row may take up to 3
// x 6 = 18 s, so the 10 s of ensureLoaded can end its wait first.
constexpr TimeInterval listRequestTimeout = 6;
constexpr TimeInterval enhanceListRequestTimeout = 4;
constexpr TimeInterval ensureLoadedTimeout = 10;

// Sends one request and blocks this thread until its reply is mapped; throws its failure or the timeout.
template <JSONModel Reply>
std::shared_ptr<Reply> send(ServerAPI target, TimeInterval timeout) {
    // The timeout has to be set before await, since await blocks this thread; without it a reply
    // that never comes would hold the thread for good.
    return Promise<std::shared_ptr<Reply>>(platform::Context::background(),
                                           performRequest<Reply>(apiProvider(), std::move(target)))
        .timeout(timeout)
        .await();
}

// The refresh by difference: loads the new list and applies the difference from the held one, then tells whether
// anything changed. The result is given only once the new content is published, so a reader that acts on it sees the
// whole change.
template <class T, class Load, class Equal>
void refresh(SharedList<T>& list, Load load, Equal equal, const UploadServiceType::Resolve& resolve,
             const UploadServiceType::Reject& reject) {
    // Declared outside the try, so that just the failures of the load become a rejection and the
    // publishing below stays out of the catch.
    std::optional<std::vector<T>> fresh;
    try {
        fresh = load();
    } catch (const platform::Error& error) {
        reject(error);
        return;
    }
    // A reply without its list leaves the promise unsettled: the caller's timeout ends it.
    if (!fresh) return;
    resolve(list.refresh(*fresh, equal));
}

// The list holds pointers and each load makes new objects, so comparing pointers would show
// unchanged images as changed and lose their marks. Both pointers must be set, as they are
// dereferenced.
const auto sameImage = [](const std::shared_ptr<EnhanceOrdersImages>& left,
                          const std::shared_ptr<EnhanceOrdersImages>& right) { return *left == *right; };

}  // namespace

std::optional<std::vector<OrdersPackModel>> UploadService::loadOrderRows() {
    const auto reply = send<OrdersInfoResponse>(ServerAPI::ordersInfo({deviceIdentifier()}), listRequestTimeout);
    if (!reply->orders) return std::nullopt;
    return orderRows(*reply->orders);
}

std::optional<std::vector<UploadSettingsModel>> UploadService::loadUploadSections() {
    // The requests run one after another, and a failure of one ends the load before the later ones
    // are sent.
    const auto genders = send<GendersResponse>(ServerAPI::gender({currentLanguageCode()}), listRequestTimeout);
    const auto menStyles = send<CategoriesResponse>(ServerAPI::categories({"men"}), listRequestTimeout);
    const auto femaleStyles = send<CategoriesResponse>(ServerAPI::categories({"female"}), listRequestTimeout);
    return uploadSettingsSections(*genders, *menStyles, *femaleStyles);
}

std::optional<std::vector<WallpaperModel>> UploadService::loadWallpaperImages() {
    const auto reply =
        send<WallpaperOrdersInfoResponse>(ServerAPI::loadWallpapersOrders({deviceIdentifier()}), listRequestTimeout);
    if (!reply->text2imgs) return std::nullopt;
    return wallpaperImages(*reply->text2imgs);
}

std::optional<std::vector<std::shared_ptr<EnhanceOrdersImages>>> UploadService::loadEnhanceImages() {
    const auto reply =
        send<EnhanceOrdersResponse>(ServerAPI::loadEnhanceOrders({deviceIdentifier()}), enhanceListRequestTimeout);
    if (!reply->list) return std::nullopt;
    return enhanceImages(*reply->list);
}

void UploadService::buildOrdersPack() {
    // Appends without looking at the held rows: 5 orders built twice give 10 rows. Use the refresh
    // to bring a filled list up to date.
    if (auto rows = loadOrderRows()) ordersPack_.append(*rows);
}

void UploadService::refreshOrdersPack(const Resolve& resolve, const Reject& reject) {
    refresh(ordersPack_, loadOrderRows, std::equal_to<>(), resolve, reject);
}

void UploadService::buildUploadItems() {
    // Takes the same lock as ensureLoaded but does not check for held sections, so a call on a
    // filled list adds three more.
    std::lock_guard loading(optionsLoading_);
    if (auto sections = loadUploadSections()) uploadItems_.append(*sections);
}

void UploadService::ensureLoaded() {
    // A quick way out without the lock; the check that decides about loading is the one made under
    // it.
    if (!uploadItems_.empty()) return;
    // The body owns the service, which therefore outlives a wait that times out while the body
    // still runs. This requires that the service itself is held by a shared_ptr.
    Promise<void>(platform::Context::background(), [service = shared_from_this()](auto resolve, auto) {
        std::lock_guard loading(service->optionsLoading_);
        // Checked again because another thread may have filled the list while this one waited for
        // the lock; two callers that both found it empty then append three sections, not six.
        if (service->uploadItems_.empty()) {
            if (auto sections = loadUploadSections()) service->uploadItems_.append(*sections);
        }
        // Reached also when a reply lacked its list: the caller then returns with no options held,
        // and its next call loads again.
        resolve();
    })
        .timeout(ensureLoadedTimeout)
        .await();
}

void UploadService::buildWallpaperOrders() {
    // Replaces the held list, so building twice from the same 5 images leaves 5.
    if (auto images = loadWallpaperImages()) wallpaperOrdersInfo_.replace(std::move(*images));
}

void UploadService::refreshWallpaperOrders(const Resolve& resolve, const Reject& reject) {
    refresh(wallpaperOrdersInfo_, loadWallpaperImages, std::equal_to<>(), resolve, reject);
}

void UploadService::buildEnhanceOrders() {
    if (auto images = loadEnhanceImages()) enhanceOrders_.replace(std::move(*images));
}

void UploadService::refreshEnhanceOrders(const Resolve& resolve, const Reject& reject) {
    refresh(enhanceOrders_, loadEnhanceImages, sameImage, resolve, reject);
}
