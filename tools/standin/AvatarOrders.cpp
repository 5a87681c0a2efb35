/*
 * Answers the requests that create an order, fill it with photos, submit it with styles and report
 * on it. Uploads, finishing and clearing go through changeUnsubmitted, which finds the order and
 * refuses one already submitted; select makes the same checks itself because its errors have
 * another shape. Once submitted, an order advances by the clock alone, and toJson works out its
 * state whenever it is asked for. One mutex guards all orders, and the private helpers toJson and
 * resultsJson expect it to be held.
 */
#include "standin/AvatarOrders.h"

#include "standin/Catalogue.h"
#include "standin/Countdown.h"
#include "standin/ImageFactory.h"

#include <algorithm>
#include <sstream>

namespace standin {

namespace {

using nlohmann::json;

const char *const orderNotFound = "Order not found";
const char *const alreadySubmitted = "The order is already submitted";

// The style step's errors travel as an object with the key cat_find.
Reply styleError(const std::string &message, int status = 200) {
    // The HTTP status is 200 unless the caller says otherwise, so a client has to look at the body
    // to notice a refusal.
    return Reply::json({{"status", "error"}, {"errors", {{"cat_find", message}}}}, status);
}

// The id is sent as a string here, while toJson writes it as a number.
Reply accepted(const AvatarOrder &order) {
    return Reply::json({{"status", "ok"}, {"order_id", std::to_string(order.id)}});
}

// Keeps the first of equal items and their order: "102,101,102" becomes 102, 101. An empty text
// gives no items, but the gap in "101,,102" gives an empty one, which select then refuses as an
// unknown style.
std::vector<std::string> splitList(const std::string &text) {
    std::vector<std::string> items;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');) {
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    return items;
}

}  // namespace

// The clock and the image store are held by reference and must outlive this object; the timings
// are copied.
AvatarOrders::AvatarOrders(const ServerClock &clock, ImageStore &images, const Timings &timings)
    : clock_(clock), images_(images), timings_(timings) {}

Reply AvatarOrders::create(const Incoming &incoming) {
    // add returns a reference into the shared map, so the lock has to last until the reply is
    // built.
    std::lock_guard lock(mutex_);
    return accepted(orders_.add({}, incoming));
}

Reply AvatarOrders::uploadOne(const Incoming &incoming, int uploadNumber) {
    if (incoming.request.parts.size() != 1) return Reply::errors(400, "Send exactly one photo");
    return storePhotos(incoming, uploadNumber);
}

Reply AvatarOrders::uploadAll(const Incoming &incoming) {
    const auto count = incoming.request.parts.size();
    if (count == 0 || count > mostPhotos) return Reply::errors(400, "Send 1 to 10 photos");
    // Numbering starts at 1, so the count limit also keeps the upload numbers within 1 to 10.
    return storePhotos(incoming, 1);
}

Reply AvatarOrders::storePhotos(const Incoming &incoming, int firstNumber) {
    const auto &parts = incoming.request.parts;
    // Every photo is checked before the first is stored, so one bad file leaves the order
    // untouched. This needs no order, so it runs before the lock is taken.
    for (const RecordedPart &part : parts) {
        if (!looksLikeImage(part.bytes)) return Reply::errors(400, "A photo is not a JPEG or PNG image");
    }
    return changeUnsubmitted(incoming, [&](AvatarOrder &order) {
        int number = firstNumber;
        // A number used before is overwritten, so the map counts distinct uploads: five photos
        // followed by three more sent through uploadAll replace 1 to 3 and leave five.
        for (const RecordedPart &part : parts) order.photos[number++] = part.bytes.size();
        // This is also the way out of uploadFailed.
        order.moveTo(AvatarOrder::Stage::uploading);
        return accepted(order);
    });
}

Reply AvatarOrders::finishUpload(const Incoming &incoming) {
    return changeUnsubmitted(incoming, [](AvatarOrder &order) {
        const auto count = order.photos.size();
        // The photos that did arrive are kept, so the client only has to add the missing ones.
        if (count < leastPhotos) {
            order.moveTo(AvatarOrder::Stage::uploadFailed);
            return Reply::errors(200, "At least " + std::to_string(leastPhotos) + " photos are needed, " +
                                          std::to_string(count) + " arrived");
        }
        // Enough photos change no stage: the order stays as it is until select submits it.
        return accepted(order);
    });
}

Reply AvatarOrders::clearPhotos(const Incoming &incoming) {
    return changeUnsubmitted(incoming, [](AvatarOrder &order) {
        order.photos.clear();
        // A failed upload keeps its stage even when emptied, and leaves it with the next stored
        // photo.
        if (order.stage == AvatarOrder::Stage::uploading) order.moveTo(AvatarOrder::Stage::created);
        return accepted(order);
    });
}

Reply AvatarOrders::changeUnsubmitted(const Incoming &incoming, const std::function<Reply(AvatarOrder &)> &change) {
    // The mutex is not recursive and stays locked while change runs, so change must not call a
    // public method of this class.
    std::lock_guard lock(mutex_);
    AvatarOrder *order = orders_.find(incoming);
    if (!order) return Reply::errors(404, orderNotFound);
    if (order->stage == AvatarOrder::Stage::submitted) return Reply::errors(409, alreadySubmitted);
    return change(*order);
}

// All checks come before the first write, so a refused selection leaves the order as it was and
// can be sent again.
Reply AvatarOrders::select(const Incoming &incoming) {
    const std::string gender = incoming.param("gender");
    const std::vector<std::string> styles = splitList(incoming.param("categories_list"));
    std::lock_guard lock(mutex_);
    AvatarOrder *order = orders_.find(incoming);
    if (!order) return styleError(orderNotFound, 404);
    if (order->stage == AvatarOrder::Stage::submitted) return styleError(alreadySubmitted);
    // The count is checked again because finishUpload may not have been called: an order with
    // three photos can still be in the uploading stage.
    if (order->stage != AvatarOrder::Stage::uploading || order->photos.size() < leastPhotos) {
        return styleError("Upload at least " + std::to_string(leastPhotos) + " photos first");
    }
    if (!catalogue::isOrderGender(gender)) return styleError("Unknown gender: " + gender);
    if (styles.empty()) return styleError("Choose at least one style");
    for (const std::string &style : styles) {
        // resultsJson later dereferences the name of every stored style, so no unknown id may get
        // past this point.
        if (!catalogue::styleName(style)) return styleError("Unknown style: " + style);
    }
    order->gender = gender;
    order->styles = styles;
    // The queue and processing times both count from this moment.
    order->submittedAt = clock_.now();
    order->moveTo(AvatarOrder::Stage::submitted);
    return Reply::json({{"status", "ok"}});
}

Reply AvatarOrders::info(const Incoming &incoming) {
    std::lock_guard lock(mutex_);
    AvatarOrder *order = orders_.find(incoming);
    if (!order) return Reply::errors(404, orderNotFound);
    return Reply::json({{"status", "ok"}, {"order", toJson(*order, incoming.origin)}});
}

Reply AvatarOrders::list(const Incoming &incoming) {
    std::lock_guard lock(mutex_);
    const auto orders =
        orders_.list(incoming, [&](const AvatarOrder &order) { return toJson(order, incoming.origin); });
    return Reply::json({{"status", "ok"}, {"orders", orders}});
}

bool AvatarOrders::overrideStatus(long long orderId, std::optional<std::string> status) {
    std::lock_guard lock(mutex_);
    // Looks the order up by id alone, as there is no request and so no device to match.
    auto *order = orders_.find(orderId);
    if (!order) return false;
    order->statusText = std::move(status);
    return true;
}

json AvatarOrders::toJson(const AvatarOrder &order, const std::string &origin) {
    // The time is read once, so that status, log and remaining minutes describe the same instant.
    const double now = clock_.now();
    const std::string status = order.status(now, timings_);
    json object{{"order_id", order.id},
                {"status", order.statusText.value_or(status)},
                {"status_log", order.statusLog(now, timings_)}};
    if (status == "selected" || status == "process") {
        // The time left covers the queue as well: with 60 and 1200 seconds a fresh order shows 21
        // minutes.
        const int minutes = minutesLeft(order.secondsLeft(now, timings_));
        object["left_min"] = minutes;
        object["left_text"] = leftText(minutes);
    }
    if (status == "done") object["results"] = resultsJson(order, origin);
    return object;
}

json AvatarOrders::resultsJson(const AvatarOrder &order, const std::string &origin) {
    json results = json::object();
    for (const std::string &style : order.styles) {
        auto images = json::array();
        for (int i = 1; i <= imagesPerStyle; ++i) {
            // The name follows from order, style and number alone, so repeated requests give the
            // same addresses.
            const ImageSpec spec{"avatar-" + std::to_string(order.id) + "-" + style + "-" + std::to_string(i), 512, 512,
                                 ImageFormat::png};
            images.push_back(
                {{"url", origin + spec.path()}, {"size", std::to_string(images_.picture(spec)->bytes.size())}});
        }
        // The name is present because select accepted only known styles.
        results[style] = {{"category_id", style}, {"category_name", *catalogue::styleName(style)}, {"imgs", images}};
    }
    return results;
}

}  // namespace standin
