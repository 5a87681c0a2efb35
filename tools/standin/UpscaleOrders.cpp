/*
 * Enlarges an uploaded photo at once but hands it out only after enough status checks, so progress
 * depends on polling and not on time. The picture goes to the image store under a path kept in the
 * order, and later replies look it up there. One mutex covers the orders and their check counts.
 */
#include "standin/UpscaleOrders.h"

#include "standin/ImageFactory.h"

namespace standin {

using nlohmann::json;

UpscaleOrders::UpscaleOrders(ImageStore &images, const Timings &timings) : images_(images), timings_(timings) {}

Reply UpscaleOrders::create(const Incoming &incoming) {
    const auto &parts = incoming.request.parts;
    if (parts.size() != 1) return Reply::errors(400, "Send exactly one photo");
    // Enlarged before the order exists, outside the lock: a photo that cannot be read makes no order.
    auto result = enlargePicture(parts.front().bytes, longestResultSide);
    if (!result) return Reply::errors(400, "The photo is not a JPEG or PNG image");
    std::lock_guard lock(mutex_);
    Order &order = orders_.add({}, incoming);
    order.resultPath = "/results/upscale-" + std::to_string(order.id) + ".jpg";
    // Stored before the lock is released, because toJson uses the looked-up picture without
    // testing for null.
    images_.put(order.resultPath, std::move(*result));
    return Reply::json({{"upscale_id", std::to_string(order.id)}});
}

Reply UpscaleOrders::info(const Incoming &incoming) {
    std::lock_guard lock(mutex_);
    Order *order = orders_.find(incoming);
    if (!order) return Reply::errors(404, "Enhance order not found");
    // Counted before the reply is built: with upscaleChecks 2 the first check says "process", the
    // second "done".
    ++order->checks;
    return Reply::json({{"upscale", toJson(*order, incoming.origin)}});
}

Reply UpscaleOrders::list(const Incoming &incoming) {
    std::lock_guard lock(mutex_);
    // Listing adds no check, so polling the list alone does not finish an order.
    const auto orders = orders_.list(incoming, [&](const Order &order) { return toJson(order, incoming.origin); });
    return Reply::json({{"list", orders}});
}

json UpscaleOrders::toJson(const Order &order, const std::string &origin) const {
    json object{{"upscale_id", order.id}};
    if (order.checks < timings_.upscaleChecks) {
        object.update({{"status", "process"}, {"status_log", "process"}});
        return object;
    }
    const auto result = images_.find(order.resultPath);
    const json image{{"url", origin + order.resultPath}, {"size", std::to_string(result->bytes.size())}};
    object.update(
        {{"status", "done"}, {"status_log", "process > done"}, {"results", {{"imgs", json::array({image})}}}});
    return object;
}

}  // namespace standin
