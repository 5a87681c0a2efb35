#pragma once

#include "standin/Incoming.h"

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

namespace standin {

// The orders of one kind, numbered from a first id in the order they are made, each kept for the device that made
// it: a device finds and lists only its own. Order has the fields id and deviceId. Not locked: its owner holds its
// own lock around every call.
template <class Order>
class DeviceOrders {
public:
    explicit DeviceOrders(long long firstId) : nextId_(firstId) {}

    // Numbers the order and keeps it for the device that sent the request.
    Order &add(Order order, const Incoming &incoming) {
        order.id = nextId_++;
        order.deviceId = incoming.deviceId();
        return orders_.emplace(order.id, std::move(order)).first->second;
    }

    // The order the request's path names, when it is one of the request's device.
    Order *find(const Incoming &incoming) {
        const auto id = incoming.numericId();
        if (!id) return nullptr;
        const auto found = orders_.find(*id);
        return found == orders_.end() || found->second.deviceId != incoming.deviceId() ? nullptr : &found->second;
    }

    // The order of that id, whatever its device.
    Order *find(long long id) {
        const auto found = orders_.find(id);
        return found == orders_.end() ? nullptr : &found->second;
    }

    // The request's device's orders, oldest first, each as toJson writes it.
    template <class ToJson>
    nlohmann::json list(const Incoming &incoming, ToJson toJson) const {
        auto orders = nlohmann::json::array();
        for (const auto &[id, order] : orders_) {
            if (order.deviceId == incoming.deviceId()) orders.push_back(toJson(order));
        }
        return orders;
    }

private:
    std::map<long long, Order> orders_;
    long long nextId_;
};

}  // namespace standin
