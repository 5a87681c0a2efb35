#pragma once

// The server's order lists that the list benchmarks refresh from, for the app's benchmarks (they link the app).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Network/RequestStructures.h"

namespace bench {

// An order in process, or a finished one with `previewImages` images in one style (none: its style has no image
// list at all).
inline std::shared_ptr<OrdersInfo> orderInfo(int id, bool finished, const std::string& leftText, int previewImages) {
    auto order = std::make_shared<OrdersInfo>();
    order->order_id = id;
    order->status = finished ? "done" : "process";
    order->left_text = leftText;
    if (finished) {
        auto images = std::make_shared<OrdersResults>();
        images->category_id = "101";
        if (previewImages > 0) images->imgs.emplace(previewImages, std::make_shared<OrdersImages>());
        order->results = std::map<std::string, std::shared_ptr<OrdersResults>>{{"101", images}};
    }
    return order;
}

using OrderReply = std::vector<std::shared_ptr<OrdersInfo>>;

// Two replies of `orderCount` orders, every third finished, the others in process: the earlier one, and a later one
// in which `changedOrders` orders in process moved their remaining time on.
inline std::vector<OrderReply> orderReplies(int orderCount, int changedOrders, int previewImages) {
    std::vector<OrderReply> replies;
    for (const bool later : {false, true}) {
        auto& orders = replies.emplace_back();
        for (int id = 0; id < orderCount; ++id) {
            const bool changed = later && id % (orderCount / changedOrders) == 1;
            orders.push_back(orderInfo(id, id % 3 == 0, changed ? "20 min" : "21 min", previewImages));
        }
    }
    return replies;
}

}  // namespace bench
