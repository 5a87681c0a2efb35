/*
 * Takes a prompt and an image count, and reports the order as in process until a set time has
 * passed on the server clock. No job runs in between: each reply works out the state afresh from
 * the creation time. Once the time is up, the pictures are asked from the image store by names
 * built from the order id. The mutex is held while replies are built, since they read the orders.
 */
#include "standin/WallpaperOrders.h"

#include "standin/Countdown.h"

#include <charconv>

namespace standin {

namespace {

using nlohmann::json;

bool isBlank(const std::string &text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The whole text must be a number: "7x" stops early, " 7" and "+7" do not parse, and an
// overflowing value sets the error. "0" and "11" parse but fall outside the range.
std::optional<int> imageCount(const std::string &text) {
    int count = 0;
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    if (count < 1 || count > WallpaperOrders::mostImages) return std::nullopt;
    return count;
}

}  // namespace

WallpaperOrders::WallpaperOrders(const ServerClock &clock, ImageStore &images, const Timings &timings)
    : clock_(clock), images_(images), timings_(timings) {}

Reply WallpaperOrders::create(const Incoming &incoming) {
    const std::string prompt = incoming.param("prompt");
    const auto count = imageCount(incoming.param("count"));
    if (isBlank(prompt)) return Reply::errors(400, "The prompt is empty");
    if (!count) return Reply::errors(400, "count must be a number from 1 to 10");
    // Both parameters are checked by now, so a refused request adds no order.
    std::lock_guard lock(mutex_);
    Order &order = orders_.add({}, incoming);
    order.prompt = prompt;
    order.count = *count;
    order.createdAt = clock_.now();
    return Reply::json({{"status", "ok"}, {"text2img_id", std::to_string(order.id)}});
}

Reply WallpaperOrders::info(const Incoming &incoming) {
    std::lock_guard lock(mutex_);
    const Order *order = orders_.find(incoming);
    if (!order) return Reply::errors(404, "Wallpaper order not found");
    return Reply::json({{"status", "ok"}, {"text2img", toJson(*order, incoming.origin)}});
}

Reply WallpaperOrders::list(const Incoming &incoming) {
    std::lock_guard lock(mutex_);
    const auto orders = orders_.list(incoming, [&](const Order &order) { return toJson(order, incoming.origin); });
    return Reply::json({{"status", "ok"}, {"text2imgs", orders}});
}

json WallpaperOrders::toJson(const Order &order, const std::string &origin) {
    // Created at 100 with wallpaperSeconds 12, an order has 7 seconds left at 105; at 112 exactly
    // 0 is left and it counts as done.
    const double secondsLeft = order.createdAt + timings_.wallpaperSeconds - clock_.now();
    json object{{"text2img_id", order.id}};
    if (secondsLeft > 0) {
        const int minutes = minutesLeft(secondsLeft);
        object.update({{"status", "process"},
                       {"status_log", "process"},
                       {"left_min", minutes},
                       {"left_text", leftText(minutes)}});
        return object;
    }
    auto images = json::array();
    for (int i = 1; i <= order.count; ++i) {
        // Order 5001 with count 2 asks for "wallpaper-5001-1" and "wallpaper-5001-2", the same
        // names on every call.
        const ImageSpec spec{"wallpaper-" + std::to_string(order.id) + "-" + std::to_string(i), 720, 1280,
                             ImageFormat::jpeg};
        images.push_back({{"status", "done"},
                          {"url", origin + spec.path()},
                          {"size", std::to_string(images_.picture(spec)->bytes.size())}});
    }
    object.update({{"status", "done"}, {"status_log", "process > done"}, {"results", {{"imgs", images}}}});
    return object;
}

}  // namespace standin
