/*
 * Filters the service's options into the tiles of one gender, flips their choice on taps and
 * submits the result. Continue runs a chain: submitStyles, handleStylesReply, loadOrderInfo,
 * showGeneration and finally the router. The callbacks hold the presenter weakly, so a reply that
 * comes after the screen is gone does nothing. The gender has to be set before viewIsReady, which
 * filters by it once.
 */
#include "Assemblys/Modules/UploadSettingsStyles/UploadSettingsStylesPresenter.h"

#include "Common/Network/MapResponse.h"
#include "Common/Network/Providers.h"
#include "Common/Network/RequestValues.h"
#include "Core/Log.h"
#include "UIKit/UIViewController.h"

namespace {
// Each order step has this long to be answered.
constexpr TimeInterval settingsRequestTimeout = 4;

// "men" shows the styles of the men list; any other gender text those of the female list. Gender options never pass.
bool fitsGender(const UploadSettingsItem& item, const std::string& gender) {
    // A gender option answers with its own isFemale even for "men". With that flag false it stays
    // out, whereas the line below would let it in.
    if (item.isGender || gender != "men") return item.isFemale;
    return !item.isFemale;
}

// The ids of the chosen styles in grid order, joined with ",".
std::string chosenStyleIds(const std::vector<UploadSettingsItem>& items) {
    std::string joined;
    for (const auto& item : items) {
        if (!item.isSelected || item.isGender) continue;
        // The comma goes before each id but the first: 201 and 203 give "201,203", and no chosen
        // style gives an empty text.
        if (!joined.empty()) joined += ',';
        joined += item.id;
    }
    return joined;
}
}  // namespace

void UploadSettingsStylesPresenter::viewIsReady() {
    if (const auto controller = std::dynamic_pointer_cast<UIViewController>(view.lock())) {
        controller->setTitle("UploadSettingsStyles");
    }
    // Starting from an empty list keeps a second call from doubling the tiles. Sections are
    // flattened, so a tile's index counts across all of them.
    items.clear();
    if (!uploadService) return;
    for (const auto& section : uploadService->uploadItems()) {
        for (const auto& item : section.items) {
            if (fitsGender(item, gender)) items.push_back(item);
        }
    }
}

void UploadSettingsStylesPresenter::toggleStyle(int index, const IndexPath& indexPath) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
    auto& item = items[static_cast<std::size_t>(index)];
    item.isSelected = !item.isSelected;
    // The flip has to come first, because the grid reads styleItems() again when it redraws this
    // tile.
    if (const auto shown = view.lock()) shown->reloadItems({indexPath});
}

void UploadSettingsStylesPresenter::continueTapped() {
    // The ids are joined at the tap, so toggling a tile while the request runs does not change
    // what is sent. A failure or timeout of this step is only printed, and the choice stays for
    // another try.
    submitStyles(gender, order_id, chosenStyleIds(items))
        .then([self = weak_from_this()](const std::shared_ptr<UploadingSettingsResponse>& reply) {
            if (const auto presenter = self.lock()) presenter->handleStylesReply(*reply);
        })
        .catch_([](const platform::Error& error) { platform::Console::print(error.description()); });
}

Promise<std::shared_ptr<UploadingSettingsResponse>> UploadSettingsStylesPresenter::submitStyles(
    const std::string& chosenGender, const std::string& orderId, const std::string& styleIds) const {
    UploadSettingsRequest request{
        .gender = chosenGender, .device_id = deviceIdentifier(), .order_id = orderId, .selectedCategories = styleIds};
    // The limit covers this request alone: a reply after 3 s here and another after 3 s for the
    // order's information both count.
    return Promise<std::shared_ptr<UploadingSettingsResponse>>(
               performRequest<UploadingSettingsResponse>(apiProvider(), ServerAPI::uploadSettings(std::move(request))))
        .timeout(settingsRequestTimeout);
}

Promise<std::shared_ptr<OrderInfoResponse>> UploadSettingsStylesPresenter::loadOrderInfo(
    const std::string& orderId) const {
    return Promise<std::shared_ptr<OrderInfoResponse>>(
               performRequest<OrderInfoResponse>(
                   apiProvider(), ServerAPI::loadOrderInfo({.order_id = orderId, .device_id = deviceIdentifier()})))
        .timeout(settingsRequestTimeout);
}

void UploadSettingsStylesPresenter::handleStylesReply(const UploadingSettingsResponse& reply) {
    if (reply.status == "error") {
        // The title stays empty when the reply has no error object or that object has no cat_find.
        router->showAlert(reply.error ? reply.error->cat_find.value_or("") : "", "");
        return;
    }
    // A failure of the order's information shows nothing.
    loadOrderInfo(order_id).then([self = weak_from_this()](const std::shared_ptr<OrderInfoResponse>& info) {
        if (const auto presenter = self.lock()) presenter->showGeneration(*info);
    });
}

void UploadSettingsStylesPresenter::showGeneration(const OrderInfoResponse& reply) {
    if (!reply.order) return;
    // The order list's model carries the same keys as the single order's.
    const auto order = JSONMapping::read<OrdersInfo>(JSONMapping::write(*reply.order));
    if (order) router->openGenerationTime(order);
}
