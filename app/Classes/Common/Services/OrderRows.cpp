/*
 * Turns the orders of a reply into display rows. Each order is tried first as finished, then
 * against the table of known statuses, and is dropped when neither fits.
 */
#include "Common/Services/OrderRows.h"

#include <array>
#include <optional>
#include <string_view>

#include "Resources/R.h"

namespace {

struct UnfinishedStatus {
    std::string_view status;
    std::string_view titleKey;
    bool isUploadingError;
};

// Compared in this order, as exact texts.
constexpr std::array unfinishedStatuses{
    UnfinishedStatus{"error_upload_again", "pack.status.error.title", true},
    UnfinishedStatus{"process", "pack.status.processing.title", false},
    UnfinishedStatus{"new", "pack.status.new.continue.title", true},
    UnfinishedStatus{"uploading", "pack.status.uploading.continue.title", true},
    UnfinishedStatus{"selected", "pack.status.selected.continue.title", true},
};

std::optional<OrdersPackModel> rowFor(const std::shared_ptr<OrdersInfo>& order, int position) {
    OrdersPackModel row;
    // An order without an id gets the text "0".
    row.order_id = std::to_string(order->order_id.value_or(0));
    // Results win over status: an order marked "process" that has results still becomes a finished
    // row, with no items if the results are empty.
    if (order->results) {
        row.title = R::format("pack.status.normal.title", position);
        for (const auto& [key, images] : *order->results) row.items.push_back(images);
        return row;
    }
    for (const auto& known : unfinishedStatuses) {
        if (order->status == known.status) {
            row.title = R::string(known.titleKey);
            row.isUploadingError = known.isUploadingError;
            // Only unfinished rows carry their order; finished ones leave orderInfo as the model
            // initializes it.
            row.orderInfo = order;
            return row;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<OrdersPackModel> orderRows(const std::vector<std::shared_ptr<OrdersInfo>>& orders) {
    std::vector<OrdersPackModel> rows;
    rows.reserve(orders.size());
    int position = 0;
    for (const auto& order : orders) {
        // The position advances before the row is known to exist: with three orders, the second of
        // unknown status and the others finished, the titles get 1 and 3.
        if (auto row = rowFor(order, ++position)) rows.push_back(std::move(*row));
    }
    return rows;
}
