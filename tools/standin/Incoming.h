#pragma once

#include "standin/RecordedRequest.h"

#include <optional>
#include <string>
#include <string_view>

namespace standin {

// One request as the endpoint handlers see it.
struct Incoming {
    const RecordedRequest &request;
    std::string pathId;  // what follows the endpoint's path ("" when nothing does)
    std::string origin;  // "http://<host the request reached>", for addresses that point back at this server

    std::string param(std::string_view name) const { return request.queryValue(name).value_or(""); }
    std::string deviceId() const { return param("device_id"); }
    // The path id as a positive number; absent when it is not one.
    std::optional<long long> numericId() const;
};

}  // namespace standin
